#pragma once

#include <QColor>
#include <QSize>
#include <array>

#include "Caption.h"
#include "MissionState.h"

namespace orbidan::ui {

// The fixed layout of the main window's client area, in its pixels.

inline constexpr QSize ClientSize{480, 304};
inline constexpr int WindowLeft = 200;  // outer top-left corner on the screen
inline constexpr int WindowTop = 108;
inline const QColor Aqua{0, 255, 255};

enum class Press { FormMouseDown, Image44MouseDown, Image45MouseDown, Nothing };

struct PictureSpec {
    int Image;
    int Left;
    int Top;
    const char* Picture;  // resource path
    bool Shown;
    Press OnPress;
};

// The pictures besides the bricks, whose places follow the brick rule.
inline constexpr std::array<PictureSpec, 8> Scenery{{
    {40, 0, 224, ":/ground.xpm", true, Press::FormMouseDown},
    {41, 16, 8, ":/pyramid.xpm", true, Press::FormMouseDown},
    {42, 184, 8, ":/pyramid2.xpm", true, Press::FormMouseDown},
    {43, 430, 0, ":/craft.xpm", true, Press::FormMouseDown},
    {44, 48, 90, ":/raider.xpm", false, Press::Image44MouseDown},
    {45, 144, 90, ":/raider.xpm", false, Press::Image45MouseDown},
    {46, 0, 80, ":/blast.xpm", false, Press::Nothing},
    {47, 192, 80, ":/blast2.xpm", false, Press::Nothing},
}};

inline constexpr const char* BrickPicture = ":/brick.xpm";

PictureSpec BrickSpec(int image);  // Image0..Image39 by the brick rule
PictureSpec PictureSpecOf(int image);

struct LabelSpec {
    int Left;
    int Top;
    int PixelHeight;
    QRgb Colour;
    orbidan::Caption Text;
    bool Shown;
};

inline constexpr LabelSpec Label1Spec{304, 8, 16, 0xff000000, {TextId::Score, 0}, true};
inline constexpr LabelSpec Label2Spec{304, 32, 16, 0xff000000, {TextId::BricksLeft, WallCells}, true};
inline constexpr LabelSpec Label3Spec{104, 16, 25, 0xffff0000, {TextId::Banner}, false};

// Image numbers in the order the elements lie one over another, later over
// earlier; the three labels come between Image47 and Image1.
inline constexpr std::array<int, 9> PicturesUnderLabels{0, 40, 41, 42, 43, 44, 45, 46, 47};

}  // namespace orbidan::ui
