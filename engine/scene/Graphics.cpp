/*
 * Implements the built-in components that are drawn, pressed or used to frame the scene. Image,
 * RawImage and Text each turn their content into a texture from the renderer, or null when there
 * is nothing to show. Button and Slider run the actions set in data first and the listeners added
 * by code after them. Camera and Canvas turn the screen size into pixel rectangles, aspect and
 * scale. The reflect methods tie the fields to their names in the data.
 */
#include "engine/scene/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Action.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/JsonReflect.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextField.h"
#include "engine/text/Script.h"

namespace eng {

Color Graphic::drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

void Graphic::reflectGraphic(Reflector& r) {
    r.field("color", color_);
    r.field("raycastTarget", raycastTarget_);
}

void Image::reflect(Reflector& r) {
    reflectGraphic(r);
    r.field("picture", picture_);
    r.field("preserveAspect", preserveAspect_);
    r.field("opaque", opaque_);
}

std::string Image::shownPicture(Renderer& renderer) const {
    if (picture_.find("{lang}") == std::string::npos) return picture_;
    // A picture with lettering per language; English stands in for a missing one.
    const Localization& l10n = engine().localization();
    std::string name = l10n.localizedName(picture_);
    // A width of 0 counts as a missing picture. The English name is returned without the same
    // test.
    if (renderer.pictureSize(name).x > 0) return name;
    return l10n.localizedName(picture_, "en");
}

const Texture* Image::texture(Renderer& renderer, int w, int h) {
    return picture_.empty() ? nullptr : renderer.picture(shownPicture(renderer), w, h);
}

void RawImage::reflect(Reflector& r) {
    reflectGraphic(r);
    r.field("picture", picture_);
}

// The bytes take precedence over picture_ in texture(), for as long as they are not empty; the key
// names them to the renderer.
void RawImage::setBytes(std::string key, std::string bytes) {
    key_ = std::move(key);
    bytes_ = std::move(bytes);
}

const Texture* RawImage::texture(Renderer& renderer, int w, int h) {
    if (!bytes_.empty()) return renderer.pictureFromBytes(key_, bytes_);
    return picture_.empty() ? nullptr : renderer.picture(picture_, w, h);
}

void Text::reflect(Reflector& r) {
    reflectGraphic(r);
    r.field("text", text_);
    r.field("key", key_);
    r.field("font", font_);
    r.field("language", language_);
    r.field("fontSize", fontSize_);
    r.field("hAlign", hAlign_);
    r.field("vAlign", vAlign_);
    r.field("wrap", wrap_);
    r.field("bestFit", bestFit_);
    r.field("minFontSize", minFontSize_);
    r.field("lineSpacing", lineSpacing_);
}

// A key wins over the literal text and is looked up on each call, so a change of language needs no
// update here.
std::string Text::shownText() const {
    return key_.empty() ? text_ : engine().localization().text(key_);
}

std::string Text::shownLanguage() const {
    return language_.empty() ? engine().localization().language() : language_;
}

namespace {

// Left and right are mirrored for right-to-left languages: "left" gives Right there. Any other
// value, misspelt ones included, centres the text.
HAlign alignmentFor(const std::string& hAlign, bool rightToLeft) {
    if (hAlign == "left") return rightToLeft ? HAlign::Right : HAlign::Left;
    if (hAlign == "right") return rightToLeft ? HAlign::Left : HAlign::Right;
    return HAlign::Center;
}

}  // namespace

TextStyle Text::layoutStyle(float pixelScale) const {
    TextStyle style;
    style.family = font_;
    // Font sizes are in canvas units and become pixels here: size 40 at scale 1.5 is laid out at
    // 60. lineSpacing is passed on unscaled.
    style.sizePx = fontSize_ * pixelScale;
    style.minSizePx = minFontSize_ * pixelScale;
    style.language = shownLanguage();
    style.hAlign = alignmentFor(hAlign_, isRightToLeftLanguage(style.language));
    style.vAlign = vAlign_ == "top" ? VAlign::Top : vAlign_ == "bottom" ? VAlign::Bottom : VAlign::Middle;
    style.wrap = wrap_;
    style.bestFit = bestFit_;
    style.lineSpacing = lineSpacing_;
    return style;
}

const Texture* Text::texture(Renderer& renderer, int w, int h) {
    std::string shown = shownText();
    if (shown.empty()) return nullptr;
    return renderer.text(shown, layoutStyle(pixelScale_), w, h);
}

void Button::reflect(Reflector& r) {
    r.field("interactable", interactable_);
    r.actions("onClick", onClick_);
    r.field("pressedTint", pressedTint_);
}

// Only the tint of a graphic on the same object changes; release puts back the default Color, not
// an earlier tint.
void Button::press(bool down) {
    if (auto* g = object().get<Graphic>()) g->setTint(down ? pressedTint_ : Color{});
}

void Button::click() {
    // Copy: an action may destroy this button's object.
    auto actions = onClick_;
    auto listeners = listeners_;
    // Turns false once the object is destroyed. It is tested before each call, so neither loop
    // goes on with a button that is gone; the loops walk local copies for the same reason.
    ObjectRef self(&object());
    for (const auto& a : actions) {
        if (!self) return;
        runAction(*this, a, nullptr);
    }
    for (auto& fn : listeners) {
        if (!self) return;
        fn();
    }
}

void Slider::reflect(Reflector& r) {
    r.field("value", value_);
    r.field("interactable", interactable_);
    r.field("fillRect", fillRect_);
    r.field("handleRect", handleRect_);
    r.actions("onValueChanged", onValueChanged_);
}

void Slider::setValue(float v, bool notify) {
    v = std::clamp(v, 0.f, 1.f);
    // Compared after clamping: at value 1, a drag to 1.3 clamps to 1 and notifies nobody. The
    // parts are laid out even when nothing changed.
    bool changed = v != value_;
    value_ = v;
    layoutParts();
    if (!changed || !notify) return;
    MessageArg arg(value_);
    auto actions = onValueChanged_;
    for (const auto& a : actions) runAction(*this, a, &arg);
    auto listeners = listeners_;
    for (auto& fn : listeners) fn(value_);
}

void Slider::dragTo(Vec2 local) {
    if (!interactable_) return;
    Rect r = object().localRect();
    if (r.w <= 0) return;
    // local is relative to the pivot, so the left edge is subtracted first: with x -100 and width
    // 200, local.x 50 gives 0.75. Points past the ends are clamped by setValue.
    setValue((local.x - r.x) / r.w);
}

void Slider::layoutParts() {
    if (Object* fill = fillRect_.get()) {
        // The fill spans from the left edge to the value, a quarter of the width at 0.25; the zero
        // size adds nothing beyond its anchors. A part that is not set is skipped.
        fill->setAnchors({0, 0}, {value_, 1});
        fill->setSize({0, 0});
        fill->setLocalPosition({0, 0, 0});
    }
    if (Object* handle = handleRect_.get()) {
        // The handle's own size is kept: its height adds to the slider's.
        handle->setAnchors({value_, 0}, {value_, 1});
        handle->setLocalPosition({0, 0, 0});
    }
}

void Camera::reflect(Reflector& r) {
    // The rectangle passes through the reflector as two vectors starting from the current values,
    // and is put together again afterwards, so a field left alone keeps its value.
    Vec2 pos{rect_.x, rect_.y}, size{rect_.w, rect_.h};
    r.field("viewportPosition", pos);
    r.field("viewportSize", size);
    rect_ = {pos.x, pos.y, size.x, size.y};
    r.field("depth", depth_);
    r.field("backgroundColor", background_);
    r.field("clearSolid", clearSolid_);
    r.field("cullingMask", cullingMask_);
    r.field("orthographicSize", orthoSize_);
}

RectI Camera::pixelRect(Vec2 screen) const {
    int x = static_cast<int>(std::lround(rect_.x * screen.x));
    int y = static_cast<int>(std::lround(rect_.y * screen.y));
    // Both edges are rounded and subtracted, rather than the width itself, so adjoining viewports
    // leave no gap: two halves of a 101 pixel screen become 51 and 50.
    int w = static_cast<int>(std::lround((rect_.x + rect_.w) * screen.x)) - x;
    int h = static_cast<int>(std::lround((rect_.y + rect_.h) * screen.y)) - y;
    // Viewport y runs up from the bottom; pixels run down from the top.
    return {x, static_cast<int>(screen.y) - y - h, w, h};
}

void Camera::refreshAspect(Vec2 screen) {
    float h = rect_.h * screen.y;
    // Uses the unrounded size; a viewport without height gets 1 instead of a division by zero.
    aspect_ = h > 0 ? (rect_.w * screen.x) / h : 1.f;
}

void Canvas::reflect(Reflector& r) {
    r.field("referenceResolution", reference_);
    r.field("matchWidthOrHeight", match_);
}

float Canvas::scaleFor(Vec2 viewport) const {
    if (viewport.x <= 0 || viewport.y <= 0) return 1;
    // Interpolated in log space, so halfway between width and height fitting is balanced.
    float logW = std::log2(viewport.x / reference_.x);
    // With match 0 the width decides, with 1 the height. At 0.5, a viewport twice as wide and half
    // as high as the reference has logs 1 and -1, giving scale 1, where averaging 2 and 0.5 would
    // give 1.25.
    float logH = std::log2(viewport.y / reference_.y);
    return std::exp2(lerp(logW, logH, match_));
}

void Camera::onEnable() {
    engine().display().addCamera(this);
}
// The display keeps plain pointers to cameras, so each one added in onEnable has to be taken out
// again here.
void Camera::onDisable() {
    engine().display().removeCamera(this);
}

// Called by the Engine constructor before it creates the scene and the template loader. A new
// built-in component type has to be added to this list.
void registerBuiltinComponents(ComponentRegistry& registry) {
    registry.add<Image>();
    registry.add<RawImage>();
    registry.add<Text>();
    registry.add<Button>();
    registry.add<Slider>();
    registry.add<Camera>();
    registry.add<Canvas>();
    registry.add<RectMask>();
    registry.add<TextField>();
}

}  // namespace eng
