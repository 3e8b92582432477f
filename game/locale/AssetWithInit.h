// Base of the game's data assets: Init runs once, on first use.
#pragma once

namespace eng {
class Engine;
}

namespace game::AutoLocalization {

class AssetWithInit {
public:
    virtual ~AssetWithInit() = default;

    void InitIfNeeded(eng::Engine& engine) {
        if (_isInitialized) return;
        Init(engine);
        _isInitialized = true;
    }
    bool isInitialized() const { return _isInitialized; }

protected:
    virtual void Init(eng::Engine&) {}

private:
    bool _isInitialized = false;
};

}  // namespace game::AutoLocalization
