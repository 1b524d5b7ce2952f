// The placeholder adverts that our own advert networks put on the screen: a strip along the bottom, and a full-screen
// advert that is closed after a short wait, or that pays a reward once it has played to its end. Each says plainly
// that it is an advert and whose, sells nothing, and stops the fingers that would reach the game beneath it.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <string>

namespace Tolvan {

class Button;

// The height of the banner strip along the bottom of the screen, in canvas units: windows that show a banner leave it
// free.
inline constexpr float bannerHeight = 140;

struct AdvertType {
    TextStyle style;
    Color color = Colors::white;
};

// The game's own look. The words are entries of one string table, under the keys that advert_display.cpp lists.
struct AdvertLook {
    std::string wordsTable;
    // Behind a full-screen advert.
    Color shade = Colors::black;
    PanelStyle panel;
    // The badge that says "advert", and what is pressed.
    PanelStyle mark;
    PanelStyle button;
    PanelStyle track;
    PanelStyle fill;
    AdvertType heading;
    AdvertType body;
    AdvertType caption;
    AdvertType onMark;
    Sprite picture;
    // The banner's canvas order: a window that stands above it takes the fingers that would reach it. The full-screen
    // adverts stand above everything.
    int bannerSortingOrder = 0;
};

// What a test may ask of a network, to see the game live with its failures. Nothing asks it otherwise.
struct AdvertFaults {
    bool failToStart = false;
    bool failToLoad = false;
    bool failToShow = false;
    // Reports a reward only after the advert has closed, as some networks do.
    bool rewardAfterClose = false;
};

enum class AdvertFormat { Interstitial, Rewarded };

// Counts real time, which runs on while the game is paused. An interstitial can be closed once its wait is over; a
// rewarded advert can be closed at any time, and pays only if it has played to its end.
class AdvertPlayer final : public Component {
public:
    AdvertFormat format = AdvertFormat::Interstitial;
    double seconds = 5;
    std::string wordsTable;
    Ref<Label> status;
    Ref<Image> progress;
    Ref<Button> close;
    Ref<Label> closeText;

    bool HasPlayed() const { return elapsed + 1e-6 >= seconds; }

    // As its button does.
    void Close();

    // A tap on the advert itself.
    Event<> OnClicked;
    // Whether it had played to its end. The advert is gone by then.
    Event<bool> OnClosed;

private:
    void Enabled() override;
    void Frame() override;

    void Refresh() const;

    double elapsed = 0;
};

// Marks the strip along the bottom.
class AdvertBanner final : public Component {};

// Each is put on the canvas, and lasts until its node is destroyed.
Node& AddBannerAdvert(Node& canvas, const AdvertLook& look, std::string_view network);
AdvertPlayer& AddFullScreenAdvert(Node& canvas, const AdvertLook& look, std::string_view network, AdvertFormat format,
                                  double seconds);

} // namespace Tolvan
