#pragma once

// The words the pictures carry beside the hands, for the picture maker that draws them and for
// the words that describe the pictures to a learner who cannot see them.
namespace PictureWords {

inline constexpr const char* BackgroundQuestion = "Welche Hand ist das?";
inline constexpr const char* BackgroundHint =
    "Namen auf Englisch eintippen und „Eingabe überprüfen“ klicken";
inline constexpr const char* ChartTitle = "Pokerhände nach Wertigkeit";
inline constexpr const char* ChartOrder = "von der besten (1) zur schwächsten (10)";

} // namespace PictureWords
