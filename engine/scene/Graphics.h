// Built-in components that draw or take taps: Image, RawImage, Text, Button, Slider, and the
// Camera and Canvas that place everything on the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

namespace eng {

class Renderer;
struct Texture;

/// Anything drawn in the object's rectangle with a colour.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    void setAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    /// Press feedback of a button, multiplied into the drawn colour only.
    void setTint(Color tint) { tint_ = tint; }

    /// The texture to draw for a rectangle of w x h output pixels, or null for nothing.
    virtual const Texture* texture(Renderer& renderer, int w, int h) = 0;
    Color drawColor() const;

protected:
    void reflectGraphic(Reflector& r);
    Color color_;
    Color tint_;
    bool raycastTarget_ = true;
};

class Image final : public Behaviour<Image, Graphic> {
public:
    static constexpr const char* kTypeName = "Image";
    void reflect(Reflector& r) override;
    const Texture* texture(Renderer& renderer, int w, int h) override;

    /// The picture's name below pictures/, without extension ("" draws nothing). A name
    /// with "{lang}" ("title/logo_{lang}") picks the current language's variant.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string name) { picture_ = std::move(name); }
    std::string shownPicture(Renderer& renderer) const;
    /// When set, the picture keeps its own aspect ratio, fitted and centred in the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    /// The picture has no transparent part (scene data says so): where it covers a whole
    /// camera, what is drawn beneath it is neither drawn nor rasterised.
    bool opaque() const { return opaque_; }
    void setOpaque(bool on) { opaque_ = on; }

private:
    std::string picture_;
    bool preserveAspect_ = false;
    bool opaque_ = false;
};

/// A picture given as bytes at run time (a downloaded banner), or a named picture.
class RawImage final : public Behaviour<RawImage, Graphic> {
public:
    static constexpr const char* kTypeName = "RawImage";
    void reflect(Reflector& r) override;
    const Texture* texture(Renderer& renderer, int w, int h) override;

    void setBytes(std::string key, std::string bytes);
    const std::string& picture() const { return picture_; }
    void setPicture(std::string name) { picture_ = std::move(name); }
    bool hasBytes() const { return !bytes_.empty(); }

private:
    std::string picture_;
    std::string key_;
    std::string bytes_;
};

class Text final : public Behaviour<Text, Graphic> {
public:
    static constexpr const char* kTypeName = "Text";
    Text() { raycastTarget_ = false; }
    void reflect(Reflector& r) override;
    const Texture* texture(Renderer& renderer, int w, int h) override;

    /// What is shown: the localized text of `key` when a key is set, else `text`.
    std::string shownText() const;
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& key() const { return key_; }
    void setKey(std::string key) { key_ = std::move(key); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    void setFont(std::string family) { font_ = std::move(family); }
    /// The language the text is written in when it is not the current one (a language's own
    /// name); it picks the CJK face and the paragraph direction. Empty: the current language.
    const std::string& language() const { return language_; }
    void setLanguage(std::string code) { language_ = std::move(code); }
    std::string shownLanguage() const;
    /// Pixels per canvas unit, set by the display before drawing.
    void setPixelScale(float k) { pixelScale_ = k; }
    /// How the text is laid out at `pixelScale` output pixels per canvas unit. Left and right
    /// follow the writing direction: a text aligned left starts on the right in a language
    /// written right to left.
    TextStyle layoutStyle(float pixelScale) const;

private:
    std::string text_;
    std::string key_;
    std::string font_ = "sans";
    std::string language_;
    float fontSize_ = 40;
    std::string hAlign_ = "center";
    std::string vAlign_ = "middle";
    bool wrap_ = true;
    bool bestFit_ = false;
    float minFontSize_ = 16;
    float lineSpacing_ = 1;
    float pixelScale_ = 1;
};

/// Fires its actions (engine/scene/Action.h) when a touch that began on it is released on it.
class Button final : public Behaviour<Button> {
public:
    static constexpr const char* kTypeName = "Button";
    void reflect(Reflector& r) override;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    /// Adds an action in code; runs after the scene-data actions.
    void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    const std::vector<std::string>& actions() const { return onClick_; }

    void press(bool down);
    /// What a completed tap does: runs every action.
    void click();

private:
    bool interactable_ = true;
    std::vector<std::string> onClick_;
    std::vector<std::function<void()>> listeners_;
    Color pressedTint_{0.78f, 0.78f, 0.78f, 1};
};

/// A horizontal slider with a value 0..1: dragging sets it, the fill and handle follow.
class Slider final : public Behaviour<Slider> {
public:
    static constexpr const char* kTypeName = "Slider";
    void reflect(Reflector& r) override;

    float value() const { return value_; }
    /// Sets the value (clamped); runs the change actions when it changes and `notify` is set.
    void setValue(float v, bool notify = true);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    void addListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }
    /// A drag at a point in the slider's local units.
    void dragTo(Vec2 local);

protected:
    void start() override { layoutParts(); }

private:
    void layoutParts();
    float value_ = 0;
    bool interactable_ = true;
    ObjectRef fillRect_;
    ObjectRef handleRect_;
    std::vector<std::string> onValueChanged_;
    std::vector<std::function<void(float)>> listeners_;
};

/// A camera: a viewport rectangle on the screen (fractions 0..1), a depth (lower draws
/// first), an optional solid clear, and whether it draws the scene at all.
class Camera final : public Behaviour<Camera> {
public:
    static constexpr const char* kTypeName = "Camera";
    void reflect(Reflector& r) override;

    Rect rect() const { return rect_; }
    void setRect(Rect r) { rect_ = r; }
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    bool clearsSolid() const { return clearSolid_; }
    void setClearSolid(bool on) { clearSolid_ = on; }
    /// 0 draws no scene content (a camera that only clears).
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }
    float orthographicSize() const { return orthoSize_; }
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    float fieldOfView() const { return fov_; }
    void setClipPlanes(float nearPlane, float farPlane) {
        near_ = nearPlane;
        far_ = farPlane;
    }
    void setFieldOfView(float fov) { fov_ = fov; }

    /// The viewport in output pixels for an output of `screen` pixels.
    RectI pixelRect(Vec2 screen) const;
    /// Viewport width over height in pixels (the camera's aspect).
    float aspect() const { return aspect_; }
    /// Called by the display each frame with the output size.
    void refreshAspect(Vec2 screen);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
    Color background_{0, 0, 0, 1};
    bool clearSolid_ = true;
    int cullingMask_ = -1;
    float orthoSize_ = 5;
    float near_ = 0.3f;
    float far_ = 1000;
    float fov_ = 60;
    float aspect_ = 1;
};

/// The interface layer: laid over the main camera's viewport with a reference resolution,
/// scaled by width (match 0) or by height (match 1).
class Canvas final : public Behaviour<Canvas> {
public:
    static constexpr const char* kTypeName = "Canvas";
    void reflect(Reflector& r) override;

    Vec2 referenceResolution() const { return reference_; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = m; }
    /// Output pixels per canvas unit for a viewport of the given pixel size.
    float scaleFor(Vec2 viewportPixels) const;

private:
    Vec2 reference_{1000, 1778};
    float match_ = 0;
};

/// Clips what its object's children draw, and where they take taps, to its rectangle.
class RectMask final : public Behaviour<RectMask> {
public:
    static constexpr const char* kTypeName = "RectMask";
};

/// Registers the built-in components with the engine's registry.
class ComponentRegistry;
void registerBuiltinComponents(ComponentRegistry& registry);

}  // namespace eng
