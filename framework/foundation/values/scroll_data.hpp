#pragma once

#include "foundation/data/data.hpp"

namespace qel {

/// A position within a range, shared by scroll bars, sliders and what they scroll. The position always stays inside
/// the range, and observers hear only of real changes.
class QelScrollData : public QelData {
    QEL_STORED_CLASS(QelScrollData, QelData, ID_SCROLL_DATA)

    QelScrollData(int minimum, int maximum, int current, int delta, int showing);
    explicit QelScrollData(const QelScrollStruct& values);
    QelScrollData(const QelScrollData& other);
    QelScrollData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;
    void Clear() override;

    const QelScrollStruct& Scroll() const { return scroll; }
    int Current() const { return scroll.current; }
    int Minimum() const { return scroll.minimum; }
    int Maximum() const { return scroll.maximum; }
    int Showing() const { return scroll.showing; }
    int Delta() const { return scroll.delta; }

    // Each answers the value that it ends up with.
    virtual int SetCurrent(int value) { return Set(&QelScrollStruct::current, value); }
    virtual int SetMinimum(int value) { return Set(&QelScrollStruct::minimum, value); }
    virtual int SetMaximum(int value) { return Set(&QelScrollStruct::maximum, value); }
    virtual int SetShowing(int value) { return Set(&QelScrollStruct::showing, value); }
    virtual int SetDelta(int value) { return Set(&QelScrollStruct::delta, value); }
    virtual int SetStep(int value) { return SetDelta(value); }

    virtual int SetScroll(int minimum, int maximum, int current, int delta, int showing);
    virtual int SetScrollStruct(const QelScrollStruct& values);
    /// Tells no observer: for a scroll bar, which reports its own moves.
    void SetCurrentQuietly(int value);

private:
    static constexpr QelScrollStruct cleared{.showing = 1, .delta = 1};

    int Set(std::int32_t QelScrollStruct::*field, int value);

    QelScrollStruct scroll = cleared;
};

} // namespace qel
