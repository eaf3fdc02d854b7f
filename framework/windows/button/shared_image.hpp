#pragma once

#include "foundation/images/image_data.hpp"

namespace qel {

/// Image data over a picture in the source, which any number of objects may show and none deletes. A class keeps its
/// own in a struct, through `SharedStatic`.
template <class Data, class Record>
class SharedImage : public Data {
public:
    explicit SharedImage(PictureView picture) : Data(Record(picture))
    {
        this->SetDestroyable(false);
        this->Image().deviceShared = true;
    }
};

using SharedBitmap = SharedImage<QelBitmapData, QelBitmapRecord>;
using SharedIcon = SharedImage<QelIconData, QelIconStruct>;

} // namespace qel
