#pragma once

#include "designer/protocol/codes.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "windows/button/button.hpp"

namespace qel::designer {

/// The button of the designer's tool bars. It lies flat, and shows its edge only under the pointer or, when it toggles,
/// while it is down.
class CoolButton : public QelButton {
    QEL_STORED_CLASS(CoolButton, QelButton, ID_COOL_BUTTON)

    CoolButton(int left, int top, int width, int height, TextSource text = nullptr, QelBitmapData* bitmap = nullptr);
    CoolButton(const CoolButton& other) : QelButton(other) {}
    CoolButton(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    QelEventType Event(const QelEvent& event) override;
    QelEventType DrawShadow(QelRegion& area, int shadowDepth, QelEventType code) override;

private:
    void Highlight(bool on);

    bool highlighted = false;
};

} // namespace qel::designer
