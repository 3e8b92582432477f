// The game's handling of outside bytes, one entry per input surface, shared by the fuzzers and
// by the regression test that replays their kept inputs. Each entry feeds the bytes through
// the code the game runs on them and reports what happened; brokenPromise() says, in words,
// how the outcome breaks what the game promises for any input (empty when it holds).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace fuzzing {

/// Where the game's assets are (settings, texts, templates). Set once, before any entry runs.
void setAssetDir(std::string assetDir);
const std::string& assetDirectory();

// -- the store file ---------------------------------------------------------------------------

struct StoreOutcome {
    std::string thrown;        // what an exception said, when one escaped
    bool persistent = false;   // the store uses a file (else it runs in memory)
    bool movedAside = false;   // the file was renamed to "<name>.broken-<time>"
    bool keptAsFound = false;  // what was moved aside, or left alone, holds the input unchanged
    std::size_t loadedValues = 0;
    std::size_t errorsLogged = 0;
    bool saved = false;  // a value set after opening was saved
    bool savedValueReadBack = false;
};

/// Writes `bytes` as the store file in a fresh folder, opens the store on it, then sets a
/// value and saves.
StoreOutcome openStoreFile(std::string_view bytes);
std::string brokenPromise(const StoreOutcome& outcome);

// -- templates and scenes ---------------------------------------------------------------------

struct TemplateOutcome {
    std::string thrown;  // what an exception said, when one escaped
    bool isJsonObject = false;
    bool templateBuilt = false;
    bool sceneLoaded = false;
    std::size_t templateErrors = 0;  // logged while building the template
    std::size_t sceneErrors = 0;     // logged while loading the scene
};

/// Saves `text` as a template and as a scene among the game's assets and loads both, with the
/// game's components registered, then starts what was built and runs a frame.
TemplateOutcome loadTemplateText(std::string_view text);
std::string brokenPromise(const TemplateOutcome& outcome);

// -- the messaging banner's switch file --------------------------------------------------------

struct SwitchOutcome {
    std::string thrown;    // what an exception said, when one escaped
    bool saysOne = false;  // the answer body is exactly "1"
    bool requested = false;
    bool bannerShown = false;
};

/// Answers the title's request for the switch file with `body` and reports whether the banner
/// shows (on a device whose language has the banner).
SwitchOutcome answerLineSwitch(std::string_view body);
std::string brokenPromise(const SwitchOutcome& outcome);

// -- the studio banner's downloaded picture ----------------------------------------------------

struct BannerOutcome {
    std::string thrown;         // what an exception said, when one escaped
    bool withinLimits = false;  // a PNG header of a picture no larger than the banner allows
    std::size_t decodeAttempts = 0;
    bool decoded = false;       // the renderer made a picture of the bytes
    bool usesDownload = false;  // the banner shows the downloaded picture
    bool showsScenePicture = false;
    bool sizedToPicture = false;  // the banner took the size from the PNG header
};

/// Answers a studio banner's download with `bytes`.
BannerOutcome answerBannerDownload(std::string_view bytes);
std::string brokenPromise(const BannerOutcome& outcome);

// -- the text layout ------------------------------------------------------------------------------

struct TextLayoutOutcome {
    std::string thrown;  // what an exception said, when one escaped
    int boxWidth = 0;
    int boxHeight = 0;
    bool bestFit = false;
    float sizePx = 0;
    float minSizePx = 0;
    std::size_t codePoints = 0;  // in the text, line breaks included
    std::size_t lines = 0;
    int widestLine = 0;
    bool overflow = false;
    float usedSizePx = 0;
    bool drawn = false;            // the box was small enough to draw too
    bool surfaceOfBoxSize = true;  // what was drawn has exactly the box's size
    std::string breaking;          // how the line breaking of the text's paragraphs went wrong, if it did
};

/// Lays out (and, in small boxes, draws) any bytes as the Text component would, in a box, font
/// size, alignment and language taken from the input's first bytes; and breaks the text's
/// paragraphs into lines on their own, at widths that come from the characters.
TextLayoutOutcome layOutText(std::string_view bytes);
std::string brokenPromise(const TextLayoutOutcome& outcome);

// -- SVG pictures --------------------------------------------------------------------------------

struct SvgPictureOutcome {
    std::string thrown;            // what an exception said, when one escaped
    std::string refusal;           // why the bounds refused the picture ("" when they let it through)
    bool rasterised = false;       // a surface came out
    bool reasonGiven = false;      // no surface came out and something said why
    bool withinAskedSize = false;  // the surface is no larger than asked for
    bool sizeUsable = false;       // the declared size is zero or finite and positive
};

/// Rasterises `text` as a picture file of the game, as the renderer does (bounds first).
SvgPictureOutcome rasteriseSvgPicture(std::string_view text);
std::string brokenPromise(const SvgPictureOutcome& outcome);

// -- large pictures cut into bands -------------------------------------------------------------

struct SvgBandsOutcome {
    std::string thrown;         // what an exception said, when one escaped
    std::string badLayout;      // how the bands fail to tile the picture ("" when they do)
    bool rasterised = false;    // the bands were rasterised (the bounds let the picture through)
    bool stackedToPlan = true;  // bands that all rasterised stack into a picture of the plan's size
};

/// Plans bands for the SVG text after the first five bytes (which choose the drawn width and
/// height, two bytes each, and the most bands), then rasterises and stacks them as the renderer does.
SvgBandsOutcome cutSvgIntoBands(std::string_view bytes);
std::string brokenPromise(const SvgBandsOutcome& outcome);

// -- a typed or pasted transfer code -------------------------------------------------------------

struct TransferCodeOutcome {
    std::string thrown;               // what an exception said, when one escaped
    bool read = false;                // the code was taken as a game
    bool rewritesAlike = true;        // the game read has a code of its own that reads back as it
    bool refusedGivesNothing = true;  // a refused code gives no game
    bool fieldKeepsAscii = true;      // what a field keeps of the bytes is printable ASCII
};

/// Reads any bytes as a transfer code, and keeps them as the code field keeps what is pasted.
TransferCodeOutcome readTransferCode(std::string_view bytes);
std::string brokenPromise(const TransferCodeOutcome& outcome);

}  // namespace fuzzing
