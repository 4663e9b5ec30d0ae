/*
 * A described enumeration, whose enumerator names Boost.Describe can list at run time, and a
 * record that pairs one of its languages with a prefix and a name.
 */
#pragma once

#include <string>

#include <boost/describe/enum.hpp>

// The names are what the "LanguageSetting" preference holds.
BOOST_DEFINE_ENUM_CLASS(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
                        Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
                        Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
                        Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai,
                        Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown)

struct Language {
    std::string prefix;
    // In that language.
    std::string name;
    // `Unknown` comes last, so value initialization of the enum alone would give `Afrikaans`.
    SystemLanguage systemLanguage = SystemLanguage::Unknown;
};
