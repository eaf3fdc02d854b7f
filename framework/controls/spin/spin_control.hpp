#pragma once

#include "windows/core/window.hpp"

namespace qel {

namespace option {
inline constexpr Option wrapped = anyTime;
} // namespace option

/// A number, date or time field with a pair of arrows that step its value, as the Up and Down keys do.
///
/// It owns the field, which is its only child, and shares the delta with that object's other holders. Its user
/// function hears `L_SELECT` after every step, and on Enter in a field that has no user function of its own.
class QelSpinControl : public QelWindow {
    QEL_STORED_CLASS(QelSpinControl, QelWindow, ID_SPIN_CONTROL)

    /// The field comes later, by `Add`.
    QelSpinControl(int left, int top, int width, QelData* delta = nullptr);
    /// The copy has a delta of its own.
    QelSpinControl(const QelSpinControl& other);
    QelSpinControl(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    // --- The field and the step

    QelWindowObject* Field() const { return First(); }
    // While the control is shown these are refused, and answer the present field.
    /// Deletes the present field, and takes its border from the new one.
    QelWindowObject* Add(QelWindowObject* object, QelWindowObject* position = nullptr) override;
    QelWindowObject* Subtract(QelWindowObject* object) override;
    /// Passes the field's `L_SELECT` on to the control's user function.
    static QelEventType FieldUserFunction(QelWindowObject* field, QelEvent& event, QelEventType code);

    /// The size of a step, in the field's data class.
    QelData* DeltaData() const { return deltaData; }
    virtual int SetDeltaData(QelData* data);
    /// A step past an end of the field's first range leads to its other end.
    bool Wrapped() const { return wrapped; }
    virtual bool SetWrapped(bool on) { return Set(option::wrapped, wrapped, on); }
    /// Nothing can be typed; stepping still works.
    bool ViewOnly() const { return viewOnly; }
    virtual bool SetViewOnly(bool on);

    // --- What is passed on to the field

    const QelIChar* Text() override { return Field() ? Field()->Text() : nullptr; }
    int SetText(const QelIChar* text) override;
    const QelIChar* SetHelpContext(const QelIChar* text) override;
    const QelIChar* SetHelpObjectTip(const QelIChar* text) override;
    const QelIChar* SetQuickTip(const QelIChar* text) override;

    bool Changed() const override { return Field() ? Field()->Changed() : changed; }
    bool SetBordered(bool on) override;
    bool SetChanged(bool on) override;
    bool SetCopyDraggable(bool on) override;
    bool SetLinkDraggable(bool on) override;
    bool SetMoveDraggable(bool on) override;
    bool SetNoncurrent(bool on) override;
    bool SetScreenObject(bool on) override;

    // --- Events, place and colours

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event) { return QelWindowObject::MapEvent(event); }
    QelEventType PointerEvent(const QelEvent& event) override;
    QelWindowObject* HitTest(const QelEvent& event) override;

    QelCoordinateType SetCoordinateType(QelCoordinateType type) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;
    const OptionRule* RuleFor(const Option& option) const override;

protected:
    /// The arrows are not stored: every control makes its own.
    void WriteSupportObjects(QelObjectPersistence&) override {}

    DataHandle<QelData> deltaData;
    bool viewOnly = false;
    bool wrapped = true;

private:
    using FlagSetter = bool (QelWindowObject::*)(bool);

    static const OptionBit<QelSpinControl> storedOptions[2];

    void ReadFields(QelFile& file, QelObjectPersistence& persistence);
    void WriteFields(QelFile& file, QelObjectPersistence& persistence);
    void NameDelta();
    void ListenToField();
    bool SetThroughField(const Option& option, bool& flag, FlagSetter setter, bool on);

    /// Gives the field the value that the control has taken, and answers it.
    template <class Value>
    Value TellField(Value (QelWindowObject::*setter)(Value), Value value)
    {
        if (Field())
            (Field()->*setter)(value);
        return value;
    }

    QelEventType Step(const QelEvent& event, QelEventType code, Direction direction);
    QelEventType PrepareField(const QelEvent& event);
    QelEventType Press(const QelEvent& event, QelEventType code);
    QelEventType TrackPointer(const QelEvent& event, QelEventType code);
    QelEventType Hover(const QelEvent& event, QelWindowObject* part);
    bool OverField(const QelEvent& event) { return Field() && normalRegion.Contains(PointerPosition(event)); }
    QelEvent EventFor(const QelWindowObject& part, const QelEvent& event);

    /// The field or the arrows, whichever the pointer has entered last.
    WeakPointer<QelWindowObject> lastPointerObject;
};

} // namespace qel
