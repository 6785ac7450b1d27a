#pragma once

namespace Engine {
class GameObject;
}

namespace UI::Popups::Rating {

// The template "PreRatingPopup": title, question, the stars "Star1" to "Star5" (the rating each gives),
// "SubmitButton" and "CloseButton".
class PreratingPopupTemplate {
public:
    static void Register();
    static Engine::GameObject* Build();
};

}  // namespace UI::Popups::Rating
