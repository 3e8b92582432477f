// The photo album's board: one photo at a time, the newest first, with arrows to the older and
// newer ones and its place among them; a line says when the album is empty. It opens over
// whatever is shown and changes nothing of it, so closing it returns to exactly that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class AlbumBoard final : public eng::Behaviour<AlbumBoard> {
public:
    static constexpr const char* kTypeName = "AlbumBoard";
    static void handlers(eng::HandlerTable<AlbumBoard>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef photo_;
    eng::ObjectRef emptyText_;
    eng::ObjectRef pageText_;
    eng::ObjectRef olderButton_;
    eng::ObjectRef newerButton_;
    eng::ObjectRef closeImage_;

    void onOlderButton();
    void onNewerButton();
    void onCloseButton();

    /// The photo shown, counted from the oldest (0); none while the album is empty.
    std::size_t shownIndex() const { return shown_; }

protected:
    void start() override;

private:
    void show(std::size_t index);
    void showEmpty();
    /// Decodes the photo into the renderer once; false (logged once) when it does not decode.
    bool readable(std::uint64_t serial, const std::string& key, const std::string& png);

    eng::Vec2 frame_;  // the room the photo has, from the template
    std::size_t shown_ = 0;
    std::set<std::uint64_t> unreadable_;
    bool tapBusy_ = false;
};

}  // namespace game
