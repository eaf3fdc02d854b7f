#pragma once

#include "support/screen_test.hpp"

#include <algorithm>
#include <map>

// Objects that stand in for controls and frame parts, and tell a test what happened to them.

namespace qel::test {

/// Notes the meaning of every event, and lets a test answer in its place.
template <class Base>
class Spy : public Base {
public:
    using Base::Base;

    QelEventType Event(const QelEvent& event) override
    {
        const QelEventType code = Base::MapEvent(event);
        received.push_back(code);
        const auto hook = hooks.find(code);
        return hook == hooks.end() ? Base::Event(event) : hook->second(event);
    }

    int Received(QelEventType code) const { return static_cast<int>(std::ranges::count(received, code)); }
    void Answer(QelEventType code, QelEventType answer)
    {
        hooks[code] = [answer](const QelEvent&) { return answer; };
    }

    std::vector<QelEventType> received;
    std::map<QelEventType, std::function<QelEventType(const QelEvent&)>> hooks;
};

/// A coloured box with a diagonal, which turns yellow while it has the focus. Its place is in pixels.
class Box : public Spy<QelWindowObject> {
public:
    Box(int left, int top, int width = 40, int height = 20, QelColor color = RED)
        : Spy(left, top, width, height), color(color)
    {
        SetCoordinateType(QEL_PIXEL);
    }

    bool IsAClassID(QelClassID other) const override { return other == posesAs || Spy::IsAClassID(other); }

    QelEventType Event(const QelEvent& event) override
    {
        const QelEventType answer = Spy::Event(event);
        if (event.type == S_CURRENT || event.type == S_NON_CURRENT)
            RedisplayRegion();
        return answer;
    }

    QelEventType Draw(const QelEvent& event, QelEventType code) override
    {
        const DrawingPass pass(BeginDraw());
        display->SetClip(event.region);
        display->SetAttributes(SolidPalette(BLACK, focus ? QelColor{YELLOW} : color));
        display->Rectangle(pass.region, hairline, true);
        display->Line(0, 0, pass.region.right, pass.region.bottom);
        return code;
    }

    QelColor color;
    QelClassID posesAs = ID_WINDOW_OBJECT;
};

/// A frame part that takes a band off the top of the space that is left.
class Band : public Box {
public:
    static constexpr int height = 10;

    explicit Band(QelNumberID number) : Box(0, 0, 0, 0, BLUE)
    {
        IdentifyFramePart(*this, number);
        supportObject = true;
        regionType = QEL_AVAILABLE_REGION;
        noncurrent = number != QEL_NUMID_PULL_DOWN_MENU;
    }

    void SetRegion(const QelRegion& space) override
    {
        region = QelRegion::Sized(space.left, space.top, space.Width(), height);
    }
};

using SpyWindow = Spy<QelWindow>;

/// A bordered window whose place and client size are in pixels.
inline SpyWindow* NewWindow(int left, int top, int width = 200, int height = 120)
{
    auto* window = new SpyWindow(left, top, width, height);
    window->SetCoordinateType(QEL_PIXEL);
    window->SetBordered(true);
    return window;
}

template <class Object>
Object* AddTo(QelWindow* window, Object* object)
{
    window->Add(object);
    return object;
}

} // namespace qel::test
