#pragma once

// Preprocessor helpers behind the declaration macros (enums, JSON object mapping).
// ENGINE_PP_FOR_EACH_CTX(m, ctx, a, b, c) expands to m(ctx, a) m(ctx, b) m(ctx, c); it takes up to
// 1024 items (the enums of signal names and screen ids are long), using __VA_OPT__ recursion.

#define ENGINE_PP_PARENS ()

#define ENGINE_PP_EXPAND(...) \
    ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(__VA_ARGS__))))
#define ENGINE_PP_EXPAND4(...) \
    ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(__VA_ARGS__))))
#define ENGINE_PP_EXPAND3(...) \
    ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(__VA_ARGS__))))
#define ENGINE_PP_EXPAND2(...) \
    ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(__VA_ARGS__))))
#define ENGINE_PP_EXPAND1(...) __VA_ARGS__

#define ENGINE_PP_FOR_EACH_CTX(macro, ctx, ...) \
    __VA_OPT__(ENGINE_PP_EXPAND(ENGINE_PP_FOR_EACH_CTX_STEP(macro, ctx, __VA_ARGS__)))
#define ENGINE_PP_FOR_EACH_CTX_STEP(macro, ctx, first, ...) \
    macro(ctx, first) __VA_OPT__(ENGINE_PP_FOR_EACH_CTX_AGAIN ENGINE_PP_PARENS(macro, ctx, __VA_ARGS__))
#define ENGINE_PP_FOR_EACH_CTX_AGAIN() ENGINE_PP_FOR_EACH_CTX_STEP

// Removes one level of parentheses: ENGINE_PP_UNPAREN((a, b)) -> a, b
#define ENGINE_PP_UNPAREN(...) ENGINE_PP_UNPAREN_ __VA_ARGS__
#define ENGINE_PP_UNPAREN_(...) __VA_ARGS__

#define ENGINE_PP_STRINGIZE(x) ENGINE_PP_STRINGIZE_(x)
#define ENGINE_PP_STRINGIZE_(x) #x
