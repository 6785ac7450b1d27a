/*
 * Assigns the local notifications' texts one by one under whole "Notification/" keys in the
 * caller's table. The texts contain no placeholders, so they carry no amounts, names or times. The
 * French ones address the player as "tu", a tone to keep when adding another.
 */
#include "tools/content_gen/localization/NotificationTerms.h"

namespace ContentGen {

void AddNotificationTerms(TermTable& table) {
    // This title stands above any of the messages below, so its wording refers to the game in
    // general and not to lives, the wheel or an event.
    table.terms["Notification/NotificationTitle"] = {.en = "Hidden treasures await!",
                                                     .fr = "Des trésors cachés t'attendent !",
                                                     .ar = "كنوز مخفية بانتظارك!"};
    // The text states that the lives are full, so it is true only for a notification that appears
    // once the last life is back.
    table.terms["Notification/LifeLocalNotificationText"] = {
        .en = "Your lives are full again. Come back and play!",
        .fr = "Tes vies sont de nouveau pleines. Reviens jouer !",
        .ar = "امتلأت أرواحك من جديد. عد والعب!"};
    table.terms["Notification/WheelNotificationText"] = {
        .en = "Your free spin is ready. Spin the wheel!",
        .fr = "Ton tour gratuit est prêt. Fais tourner la roue !",
        .ar = "دورتك المجانية جاهزة. أدر العجلة!"};
    table.terms["Notification/ReminderNotificationText"] = {
        .en = "New hidden objects are waiting to be found!",
        .fr = "De nouveaux objets cachés attendent d'être trouvés !",
        .ar = "أشياء مخفية جديدة بانتظار من يعثر عليها!"};
    table.terms["Notification/DailyRewardNotificationText"] = {
        .en = "Your daily reward is here. Come and claim it!",
        .fr = "Ta récompense du jour est là. Viens la récupérer !",
        .ar = "مكافأتك اليومية هنا. تعال واحصل عليها!"};
    // Like the lives text, this one claims a finished state: it suits a full piggy bank, not one
    // that is still filling.
    table.terms["Notification/PiggyBankNotificationText"] = {
        .en = "Your piggy bank is full of coins. Break it now!",
        .fr = "Ta tirelire est pleine de pièces. Casse-la maintenant !",
        .ar = "حصالتك مليئة بالعملات. اكسرها الآن!"};
    table.terms["Notification/TournamentJoinableNotificationText"] = {
        .en = "A new tournament has begun. Join and win prizes!",
        .fr = "Un nouveau tournoi a commencé. Participe et gagne des prix !",
        .ar = "بدأت بطولة جديدة. انضم واربح الجوائز!"};
    table.terms["Notification/ProgEventNotificationText"] = {
        .en = "The event is on. Play levels to collect its rewards!",
        .fr = "L'événement est en cours. Joue des niveaux pour gagner ses récompenses !",
        .ar = "الفعالية جارية. العب المستويات لتجمع مكافآتها!"};
    // A separate term from the one above, because its text announces the end of the event and
    // would be wrong on earlier days.
    table.terms["Notification/ProgEventLastDayNotificationText"] = {
        .en = "Last day of the event! Collect your rewards before it ends.",
        .fr = "Dernier jour de l'événement ! Récupère tes récompenses avant la fin.",
        .ar = "اليوم الأخير من الفعالية! اجمع مكافآتك قبل أن تنتهي."};
}

}  // namespace ContentGen
