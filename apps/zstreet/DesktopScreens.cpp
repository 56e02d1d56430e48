/*
 * Draws the help overlay and the settings menu over the game, and turns input events into menu
 * actions. Both list the buttons declared in the table and read their current keys from the input
 * object. The settings menu rebuilds one ordered row list wherever it needs it; selection and
 * mouse hits are indexes into that list. Handle moves the selection or passes a row to Adjust or
 * Activate, which edit the settings and set bits in changes_ rather than applying anything
 * themselves. Draw records the row rectangles that later mouse clicks are tested against.
 */
#include "apps/zstreet/DesktopScreens.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/SdlInput.h"
#include "platform/ui/VirtualButtons.h"

namespace app {

using zs::Color;
using zs::sdl::ScreenView;
using zs::sdl::SdlRenderer;

namespace {

// The separator depends on the text so far being non-empty, so an empty list gives an empty string
// and nothing trails the last entry.
std::string Join(const std::vector<std::string>& v, const char* sep = ", ") {
    std::string out;
    for (const std::string& s : v) {
        if (!out.empty()) out += sep;
        out += s;
    }
    return out;
}

// Rounds to the nearest whole number instead of truncating, so 0.996 reads "100 %".
std::string Percent(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + " %"; }

// Dims the whole picture, then draws a centred box of w by h and hands its top left corner back
// through x and y. Sizes scale with the picture height: ui is 1 at 720 pixels and 1.5 at 1080.
void Panel(SdlRenderer& r, const ScreenView& view, float w, float h, float& x, float& y) {
    const float ui = view.height / 720.f;
    r.canvas().FillRect(0, 0, static_cast<float>(view.width), static_cast<float>(view.height),
                        {0, 0, 0, 0.62f});
    x = (view.width - w) / 2;
    y = (view.height - h) / 2;
    r.canvas().RoundedRect(x, y, w, h, 18 * ui, {0.16f, 0.17f, 0.24f, 0.97f}, {0.09f, 0.09f, 0.13f, 0.97f},
                           3 * ui, {1, 0.78f, 0.25f, 0.9f});
}

}  // namespace

// Looks the name up in a fixed list and returns the name itself when it is not there, so a newly
// declared button still gets a readable row. The names are not the words shown: J1 reads "Jump",
// while the button called Jump reads "Fire".
std::string ButtonDescription(const std::string& button) {
    static const std::pair<const char*, const char*> kWords[] = {
        {"L1", "Walk left"}, {"R1", "Walk right"}, {"C1", "Crouch"}, {"J1", "Jump"},
        {"LKU", "Look up"},  {"D1", "Dash"},       {"Jump", "Fire"}, {"Reload", "Reload"}};
    for (auto [name, words] : kWords)
        if (button == name) return words;
    return button;
}

// ---- help --------------------------------------------------------------------------------------

std::vector<std::pair<std::string, std::string>> HelpOverlay::Lines() const {
    // Built afresh on each call, so the list follows whatever bindings the input object reports at
    // that moment.
    std::vector<std::pair<std::string, std::string>> lines;
    for (const zs::ButtonInfo& b : table_.declared()) {
        std::string keys = Join(input_.KeysOf(b.name));
        const std::string pads = Join(input_.PadButtonsOf(b.name));
        if (!pads.empty()) keys += "   (pad " + pads + ")";
        lines.push_back({keys, ButtonDescription(b.name)});
    }
    lines.push_back({"F10   (pad start)", "Settings and pause"});
    lines.push_back({"F1", "This help"});
    lines.push_back({"F3", "Frame rate"});
    lines.push_back({"F11", "Full screen"});
    lines.push_back({"F12", "Screenshot (saved in the data folder)"});
    lines.push_back({"Mouse, touch", "On-screen buttons and menus"});
    return lines;
}

void HelpOverlay::Draw(SdlRenderer& r, const ScreenView& view) {
    if (!shown) return;
    const float ui = view.height / 720.f;
    const auto lines = Lines();
    const float rowH = 30 * ui;
    // The 3.2 extra rows hold the title above the list and the closing hint below it. With 14
    // lines at a height of 720 the box is 17.2 * 30 = 516 pixels high.
    const float w = std::min(view.width - 40 * ui, 820 * ui), h = rowH * (lines.size() + 3.2f);
    float x = 0, y = 0;
    Panel(r, view, w, h, x, y);
    r.Label("Controls", static_cast<int>(34 * ui), {1, 0.85f, 0.35f, 1}, x + w / 2, y + rowH * 1.0f, 0, true);
    float ly = y + rowH * 2.3f;
    const int px = static_cast<int>(20 * ui);
    for (auto& [keys, what] : lines) {
        r.Label(keys, px, {1, 1, 1, 1}, x + w * 0.47f, ly, 1);
        r.Label(what, px, {0.75f, 0.85f, 1, 1}, x + w * 0.53f, ly, -1);
        ly += rowH;
    }
    r.Label("F1 closes this help", static_cast<int>(16 * ui), {0.7f, 0.7f, 0.7f, 1}, x + w / 2,
            y + h - rowH * 0.55f, 0);
}

// ---- settings ----------------------------------------------------------------------------------

std::vector<SettingsScreen::Row> SettingsScreen::Rows() const {
    // The order here is what selected_ and hits_ refer to, so it must come out the same for
    // drawing and for input. Seven fixed rows come first, then one per declared button, then three
    // more; the list is therefore never empty.
    std::vector<Row> rows = {{RowKind::Music, {}}, {RowKind::Effects, {}},    {RowKind::Voice, {}},
                             {RowKind::Mute, {}},  {RowKind::Fullscreen, {}}, {RowKind::Vsync, {}},
                             {RowKind::Fps, {}}};
    for (const zs::ButtonInfo& b : table_.declared()) rows.push_back({RowKind::Binding, b.name});
    rows.push_back({RowKind::ResetKeys, {}});
    rows.push_back({RowKind::Back, {}});
    rows.push_back({RowKind::Quit, {}});
    return rows;
}

// Starts on the first row and drops a key capture left from an earlier visit.
void SettingsScreen::Open() {
    open_ = true;
    capturing_ = false;
    selected_ = 0;
}

// Does not set kClose. The paths in Handle and Activate that close the screen on the player's
// behalf add that bit themselves.
void SettingsScreen::Close() {
    open_ = false;
    capturing_ = false;
}

std::string SettingsScreen::LabelText(const Row& row) const {
    switch (row.kind) {
        case RowKind::Music:
            return "Music volume";
        case RowKind::Effects:
            return "Effects volume";
        case RowKind::Voice:
            return "Voice volume";
        case RowKind::Mute:
            return "Mute";
        case RowKind::Fullscreen:
            return "Full screen";
        case RowKind::Vsync:
            return "Vsync";
        case RowKind::Fps:
            return "Frame rate line";
        case RowKind::Binding:
            return ButtonDescription(row.button);
        case RowKind::ResetKeys:
            return "Default keys";
        case RowKind::Back:
            return "Back to the game";
        case RowKind::Quit:
            return "Quit zstreet";
    }
    // The switch has no default case, so a compiler that warns about unhandled enumerators can
    // point out a new row kind here.
    return {};
}

std::string SettingsScreen::ValueText(const Row& row) const {
    const auto onOff = [](bool b) { return std::string(b ? "On" : "Off"); };
    switch (row.kind) {
        case RowKind::Music:
            return Percent(settings_.musicVolume);
        case RowKind::Effects:
            return Percent(settings_.effectsVolume);
        case RowKind::Voice:
            return Percent(settings_.voiceVolume);
        case RowKind::Mute:
            return onOff(settings_.muted);
        case RowKind::Fullscreen:
            return onOff(settings_.fullscreen);
        case RowKind::Vsync:
            return onOff(settings_.vsync);
        case RowKind::Fps:
            return onOff(settings_.showFps);
        case RowKind::Binding:
            // Only the row whose button matches the selected one shows the prompt during a
            // capture; the other key rows go on listing their keys.
            return capturing_ && Rows()[static_cast<size_t>(selected_)].button == row.button
                       ? std::string("press a key ...")
                       : Join(input_.KeysOf(row.button));
        default:
            return {};
    }
}

// Volumes move by a tenth in the given direction. On/off rows ignore the direction and go to
// Activate, which in turn sends volumes back here; the two groups of kinds must stay separate, or
// the calls would never end.
void SettingsScreen::Adjust(const Row& row, int direction) {
    const auto step = [&](float& v) {
        // Snaps to whole tenths, so an odd stored value falls into line at the first step: 0.73
        // going up becomes 0.83, then 0.8. At either end the value stays put, but kAudio is still
        // set.
        v = std::clamp(std::round((v + 0.1f * direction) * 10) / 10, 0.f, 1.f);
        changes_ |= kAudio;
    };
    switch (row.kind) {
        case RowKind::Music:
            step(settings_.musicVolume);
            break;
        case RowKind::Effects:
            step(settings_.effectsVolume);
            break;
        case RowKind::Voice:
            step(settings_.voiceVolume);
            break;
        case RowKind::Mute:
        case RowKind::Fullscreen:
        case RowKind::Vsync:
        case RowKind::Fps:
            Activate(row);
            break;
        default:
            break;
    }
}

void SettingsScreen::Activate(const Row& row) {
    switch (row.kind) {
        case RowKind::Music:
        case RowKind::Effects:
        case RowKind::Voice:
            Adjust(row, 1);
            break;
        case RowKind::Mute:
            settings_.muted = !settings_.muted;
            changes_ |= kAudio;
            break;
        case RowKind::Fullscreen:
            settings_.fullscreen = !settings_.fullscreen;
            changes_ |= kFullscreen;
            break;
        case RowKind::Vsync:
            settings_.vsync = !settings_.vsync;
            changes_ |= kVsync;
            break;
        case RowKind::Fps:
            settings_.showFps = !settings_.showFps;
            changes_ |= kFps;
            break;
        case RowKind::Binding:
            // Nothing is bound yet: the next key press that reaches Handle completes or cancels
            // the capture.
            capturing_ = true;
            break;
        case RowKind::ResetKeys:
            // The default keys are not written out; the stored choices are emptied and kBindings
            // reports that the bindings changed.
            settings_.keys.clear();
            settings_.gamepad.clear();
            changes_ |= kBindings;
            break;
        case RowKind::Back:
            Close();
            changes_ |= kClose;
            break;
        case RowKind::Quit:
            // Only the request is recorded; the screen itself stays open.
            changes_ |= kQuit;
            break;
    }
}

// Returns true when the event was used up by the screen. Mouse positions arrive in window units,
// which is why the window size is passed beside the view that the rows were drawn in.
bool SettingsScreen::Handle(const SDL_Event& e, int windowW, int windowH, const ScreenView& view) {
    if (!open_) return false;
    const std::vector<Row> rows = Rows();
    const int n = static_cast<int>(rows.size());
    // The clamp keeps the index valid should selected_ lie beyond the current list. The reference
    // points into the local list, so it holds for this call only.
    const Row& row = rows[static_cast<size_t>(std::clamp(selected_, 0, n - 1))];
    if (e.type == SDL_KEYDOWN) {
        const SDL_Scancode key = e.key.keysym.scancode;
        // Must come before the navigation keys below; otherwise arrows, Enter or W could not be
        // bound. Escape cancels, and a key that SDL has no name for is ignored because bindings
        // are stored by name. The new key replaces the whole list for that button.
        if (capturing_) {
            capturing_ = false;
            if (key != SDL_SCANCODE_ESCAPE && SDL_GetScancodeName(key)[0] != '\0') {
                settings_.keys[row.button] = {SDL_GetScancodeName(key)};
                changes_ |= kBindings;
            }
            return true;
        }
        switch (key) {
            case SDL_SCANCODE_ESCAPE:
                Close();
                changes_ |= kClose;
                break;
            case SDL_SCANCODE_UP:
            case SDL_SCANCODE_W:
                // Adding n before subtracting keeps the value from going negative: with 18 rows,
                // going up from row 0 gives (0 + 18 - 1) % 18 = 17, the last row.
                selected_ = (selected_ + n - 1) % n;
                break;
            case SDL_SCANCODE_DOWN:
            case SDL_SCANCODE_S:
                selected_ = (selected_ + 1) % n;
                break;
            case SDL_SCANCODE_LEFT:
            case SDL_SCANCODE_A:
                Adjust(row, -1);
                break;
            case SDL_SCANCODE_RIGHT:
            case SDL_SCANCODE_D:
                Adjust(row, 1);
                break;
            case SDL_SCANCODE_RETURN:
            case SDL_SCANCODE_KP_ENTER:
            case SDL_SCANCODE_SPACE:
                Activate(row);
                break;
            case SDL_SCANCODE_BACKSPACE:
            case SDL_SCANCODE_DELETE:
                // erase returns how many entries it removed, so kBindings is set only when the
                // button had a stored choice.
                if (row.kind == RowKind::Binding && settings_.keys.erase(row.button) > 0)
                    changes_ |= kBindings;
                break;
            default:
                break;
        }
        return true;
    }
    if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (e.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_DPAD_UP:
                selected_ = (selected_ + n - 1) % n;
                break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                selected_ = (selected_ + 1) % n;
                break;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                Adjust(row, -1);
                break;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                Adjust(row, 1);
                break;
            case SDL_CONTROLLER_BUTTON_A:
                // Key rows are skipped because a capture ends only on a keyboard press, which the
                // pad cannot supply.
                if (row.kind != RowKind::Binding) Activate(row);
                break;
            case SDL_CONTROLLER_BUTTON_B:
            case SDL_CONTROLLER_BUTTON_START:
                Close();
                changes_ |= kClose;
                break;
            default:
                break;
        }
        return true;
    }
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        // Brings the click into the picture's pixels, where hits_ was recorded. With a window 1280
        // wide and a picture 2560 wide the factor is 2, so a click at 300 becomes 600.
        const float sx = windowW > 0 ? static_cast<float>(view.width) / windowW : 1.f;
        const float sy = windowH > 0 ? static_cast<float>(view.height) / windowH : 1.f;
        const float mx = e.button.x * sx, my = e.button.y * sy;
        // Rectangle i belongs to row i. Both sizes bound the loop, since hits_ is empty until the
        // screen has been drawn.
        for (size_t i = 0; i < hits_.size() && i < rows.size(); ++i) {
            const Hit& h = hits_[i];
            if (mx < h.x || mx > h.x + h.w || my < h.y || my > h.y + h.h) continue;
            selected_ = static_cast<int>(i);
            const Row& hit = rows[i];
            const bool slider =
                hit.kind == RowKind::Music || hit.kind == RowKind::Effects || hit.kind == RowKind::Voice;
            // A click moves a volume by one step instead of jumping to the clicked spot. For a row
            // starting at 280 and 720 wide the split is at 820, near the right end of the bar:
            // left of it lowers, the rest raises.
            if (slider)
                Adjust(hit, mx < h.x + h.w * 0.75f ? -1 : 1);
            else
                Activate(hit);
            break;
        }
        return true;
    }
    // Everything else stays with the screen while it is open (the game is paused).
    return e.type == SDL_KEYUP || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION ||
           e.type == SDL_CONTROLLERBUTTONUP || e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP ||
           e.type == SDL_FINGERMOTION;
}

void SettingsScreen::Draw(SdlRenderer& r, const ScreenView& view) {
    // Cleared before the open check, so drawing a closed screen leaves no old rectangles behind.
    hits_.clear();
    if (!open_) return;
    const float ui = view.height / 720.f;
    const std::vector<Row> rows = Rows();
    // Rows shrink when the list is long, so that the panel fits. At a height of 720 with 18 rows,
    // 619.2 / 21.5 gives 28.8 instead of 30, and the panel is about 611 high.
    const float rowH = std::min(30 * ui, (view.height * 0.86f) / (rows.size() + 3.5f));
    const float w = std::min(view.width - 40 * ui, 760 * ui), h = rowH * (rows.size() + 3.2f);
    float x = 0, y = 0;
    Panel(r, view, w, h, x, y);
    r.Label("Settings", static_cast<int>(34 * ui), {1, 0.85f, 0.35f, 1}, x + w / 2, y + rowH * 1.0f, 0, true);
    // Also limited by the row height, so the text shrinks along with the rows: 28.8 * 0.62 gives
    // size 17 rather than 20.
    const int px = static_cast<int>(std::min(20 * ui, rowH * 0.62f));
    float ly = y + rowH * 2.2f;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool sel = static_cast<int>(i) == selected_;
        // ly is the middle of the row, so the rectangle starts half a row above it. Neighbouring
        // rectangles touch, leaving no dead gap between rows.
        const Hit hit{x + 20 * ui, ly - rowH / 2, w - 40 * ui, rowH};
        hits_.push_back(hit);
        if (sel)
            r.canvas().RoundedRect(hit.x, hit.y, hit.w, hit.h, 6 * ui, {1, 0.78f, 0.25f, 0.28f},
                                   {1, 0.6f, 0.15f, 0.22f});
        const Color text = sel ? Color{1, 1, 1, 1} : Color{0.82f, 0.85f, 0.92f, 1};
        r.Label(LabelText(row), px, text, x + 40 * ui, ly, -1);
        const bool slider =
            row.kind == RowKind::Music || row.kind == RowKind::Effects || row.kind == RowKind::Voice;
        if (slider) {
            const float v = row.kind == RowKind::Music     ? settings_.musicVolume
                            : row.kind == RowKind::Effects ? settings_.effectsVolume
                                                           : settings_.voiceVolume;
            const float bx = x + w * 0.45f, bw = w * 0.3f, bh = rowH * 0.3f;
            r.canvas().RoundedRect(bx, ly - bh / 2, bw, bh, bh / 2, {0.3f, 0.3f, 0.35f, 1},
                                   {0.2f, 0.2f, 0.25f, 1});
            // The filled part is never narrower than it is high, which keeps its round ends
            // intact; at volume 0 a small dot remains.
            r.canvas().RoundedRect(bx, ly - bh / 2, std::max(bh, bw * v), bh, bh / 2, {1, 0.8f, 0.3f, 1},
                                   {0.9f, 0.55f, 0.15f, 1});
        }
        r.Label(ValueText(row), px, sel ? Color{1, 0.9f, 0.5f, 1} : Color{0.9f, 0.9f, 0.9f, 1},
                x + w - 40 * ui, ly, 1);
        ly += rowH;
    }
    r.Label(
        "Up/Down choose   Left/Right change   Enter set (a key row: press the new key)   Delete: default key",
        static_cast<int>(std::min(14 * ui, rowH * 0.5f)), {0.7f, 0.7f, 0.75f, 1}, x + w / 2,
        y + h - rowH * 0.55f, 0);
}

}  // namespace app
