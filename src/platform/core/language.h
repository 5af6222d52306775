#pragma once

namespace ravok {

/// The numbers are saved in the key-value store.
enum class Language : int {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
};

/// The language of the user's locale; English when it is none of the above.
Language deviceLanguage();

} // namespace ravok
