/*
 * Turns an image number into a picture's place and press kind: wall numbers are computed from
 * column and level, the others are read from Scenery.
 */
#include "FieldLayout.h"

#include "MissionState.h"

namespace orbidan::ui {

PictureSpec BrickSpec(int image)
{
    const int column = image % WallColumns;
    const int level = image / WallColumns;
    return {image, BrickLeft(column), BrickTop(level), BrickPicture, true, Press::FormMouseDown};
}

PictureSpec PictureSpecOf(int image)
{
    if (image < WallCells) return BrickSpec(image);
    // With 40 wall cells, image 44 reads entry 4, the one numbered 44.
    return Scenery.at(static_cast<std::size_t>(image - WallCells));
}

}  // namespace orbidan::ui
