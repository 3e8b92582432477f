#include "game/demo/DemoBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"

namespace game {

void DemoBoard::handlers(eng::HandlerTable<DemoBoard>& t) {
    t.on("OnGhostButton", &DemoBoard::onGhostButton).on("OnVolumeSlider", &DemoBoard::onVolumeSlider);
}

void DemoBoard::reflect(eng::Reflector& r) {
    r.field("m_Ghost", ghost_);
    r.field("m_CounterText", counterText_);
    r.field("m_Count", count_);
}

void DemoBoard::start() {
    chime_ = engine().audio().createSource();
    chime_->setClip("demo_chime");
    music_ = engine().audio().createSource();
    music_->setClip("demo_music");
    music_->setLoop(true);
    music_->setVolume(0.6f);
    music_->play();
    engine().setMusicSource(music_.get());
    showCount();
    if (eng::Object* ghost = ghost_.get()) {
        // The ghost floats gently up and down for ever.
        eng::Vec3 home = ghost->localPosition();
        eng::moveY(*ghost, home.y + 30, 1.6f).setEase(eng::Ease::InOutSine).setLoops(-1, eng::LoopType::Yoyo);
    }
}

void DemoBoard::onDestroy() {
    engine().setMusicSource(nullptr);
}

void DemoBoard::onGhostButton() {
    ++count_;
    showCount();
    chime_->play();
    engine().recordSoundRequest("PlayTapSound");
    if (eng::Object* ghost = ghost_.get()) eng::punchScale(*ghost, {0.25f, 0.25f, 0}, 0.4f, 6, 0.5f);
}

void DemoBoard::onVolumeSlider(float value) {
    music_->setVolume(value);
}

void DemoBoard::showCount() {
    if (eng::Object* text = counterText_.get())
        if (auto* t = text->get<eng::Text>())
            t->setText(count_ == 0 ? "Tap the ghost!" : "Boo! x " + std::to_string(count_));
}

}  // namespace game
