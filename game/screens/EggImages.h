// The four egg pictures shared by the egg views (and the wall's base view): each egg shows
// whole or broken from the stored egg states; egg c, broken, keeps the yellow crystal in its
// shell until the crystal is taken.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Reflect.h"

namespace game {

struct GameState;

struct EggImages {
    static constexpr int kEggs = 4;
    static constexpr int kCrystalEgg = 2;  // egg c
    static constexpr int kCrystal = -1;    // pictureIndex() of egg c with the crystal inside

    /// Scene fields "m_Image<screen>a" .. "d", "m_Image<screen>aSprite" .. "dSprite" and
    /// "m_Image<screen>eSprite".
    void reflect(eng::Reflector& r, const std::string& screen);

    /// 0 whole, 1 broken, or kCrystal, from the game state.
    static int pictureIndex(const GameState& state, int egg);
    /// Shows egg `egg` as the game state says.
    void show(const GameState& state, int egg);
    void showAll(const GameState& state);
    /// Shows picture `index` (0 whole, 1 broken, kCrystal) of egg `egg`.
    void showPicture(int egg, int index);

    std::array<eng::ObjectRef, kEggs> images;
    std::array<std::vector<std::string>, kEggs> sprites;
    std::string crystalSprite;
};

}  // namespace game
