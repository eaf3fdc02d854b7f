/*
 * Lists how data objects are constructed when the designer reads them. Each row joins a class ID
 * and a class name with the function that makes the object. Where the designer edits a class, the
 * row names the function of a design class instead of the framework's own.
 */
#include "designer/shell/control/data_classes.hpp"

#include "designer/objects/data/locale.hpp"
#include "designer/shell/codegen/application_data.hpp"
#include "designer/shell/editors/help_data.hpp"
#include "designer/shell/editors/language_data.hpp"
#include "designer/shell/image/image_data.hpp"
#include "foundation/i18n/code_set_data.hpp"
#include "foundation/i18n/language_data.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/images/image_data.hpp"
#include "foundation/values/bignum_data.hpp"
#include "foundation/values/date_data.hpp"
#include "foundation/values/integer_data.hpp"
#include "foundation/values/real_data.hpp"
#include "foundation/values/scroll_data.hpp"
#include "foundation/values/string_data.hpp"
#include "foundation/values/time_data.hpp"
#include "foundation/values/utime_data.hpp"

namespace qel::designer {

// The header declares the table without a size, so the ID_END row marks its end and has to stay
// last. Bitmaps and icons keep the framework's IDs and names but share one function, so both are
// made by DesignerImageData::New.
const QelDataConstructorEntry DesignerDataClassTable[] = {
    ConstructorRow<QelBignumData>(),
    {ID_BITMAP_DATA, QelBitmapData::className, DesignerImageData::New},
    ConstructorRow<QelCodeSetData>(),
    ConstructorRow<QelDateData>(),
    {ID_ICON_DATA, QelIconData::className, DesignerImageData::New},
    ConstructorRow<QelIntegerData>(),
    // Their design classes answer the class ID of a plain data object; files know them by their own.
    {ID_LANGUAGE_DATA, DesignerLanguageData::className, DesignerLanguageData::Read},
    DesignerLocaleData::Row(),
    ConstructorRow<QelMouseData>(),
    ConstructorRow<QelRealData>(),
    ConstructorRow<QelScrollData>(),
    ConstructorRow<QelStringData>(),
    ConstructorRow<QelTimeData>(),
    ConstructorRow<QelUTimeData>(),
    ConstructorRow<DesignerApplicationData>(),
    {ID_HELP_DATA, DesignerHelpData::className, DesignerHelpData::Read},
    {ID_END, nullptr, nullptr},
};

} // namespace qel::designer
