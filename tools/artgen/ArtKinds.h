// The kinds of placeholder art the generator draws, one function per kind. Each takes the
// folder or file of its recipe row (below the content folder) and the row's further words, writes
// its pictures or sounds and answers "" or what went wrong.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::tools {

using ArtArguments = std::vector<std::string_view>;

// Pilot portraits (pilotID.png), one per id, their hues spread over the whole row.
std::string drawPortraits(const std::filesystem::path& folder, const ArtArguments& ids);
// Mech pictures (vexarID_big.atf, _cool.atf, _small.png, the id in at least three digits) for
// ID:SERIES words.
std::string drawMechs(const std::filesystem::path& folder, const ArtArguments& idsAndSeries);
// Talent icons (talentTYPE_BAND.png) for TYPE:BANDS words.
std::string drawTalentIcons(const std::filesystem::path& folder, const ArtArguments& typesAndBands);
// Skill icons (skillID.png), one per id.
std::string drawSkillIcons(const std::filesystem::path& folder, const ArtArguments& ids);
// Fragment icons (itemID.png) for ID:QUALITY words.
std::string drawFragmentIcons(const std::filesystem::path& folder, const ArtArguments& idsAndQualities);
// The intro clip's skip button (btn_blue.png).
std::string drawSkipButton(const std::filesystem::path& folder, const ArtArguments& none);
// The daily battles' pictures (dailybattle_ID.png and dailybattle_ID_en.png) for ids 1 to COUNT.
std::string drawDailyBattles(const std::filesystem::path& folder, const ArtArguments& count);
// A sky over a ground, split at the horizon. Words: WIDTH HEIGHT SKY GROUND HORIZON (RRGGBB colours).
std::string drawBackdrop(const std::filesystem::path& file, const ArtArguments& words);
// A backdrop whose ground's edge steps down in eighths of 64 pixels, with a disc of the mark's
// colour in the sky. Words: a backdrop's and MARK.
std::string drawChapterBackdrop(const std::filesystem::path& file, const ArtArguments& words);
// An icon that stands for a stat or a currency: a plate of its hue with its short label in
// block letters. Words: SIZE HUE LABEL.
std::string drawGlyphIcon(const std::filesystem::path& file, const ArtArguments& sizeHueLabel);
// A framed picture (cut-ins, posters): a rim, a plate of its hue, a diagonal band and the label.
// Words: WIDTH HEIGHT HUE LABEL.
std::string drawFrame(const std::filesystem::path& file, const ArtArguments& sizeHueLabel);
// A placeholder sound as an MP3: KIND (click, chime, fall, rise, noise, music) and MILLISECONDS
// and a PITCH in hertz.
std::string encodeTone(const std::filesystem::path& file, const ArtArguments& kindLengthPitch);

} // namespace vexar::tools
