#pragma once

#include "containers/lists/list_window.hpp"
#include "controls/string/string.hpp"
#include "support/screen_test.hpp"

#include <string>
#include <vector>

namespace qel::test {

using Texts = std::vector<std::string>;

/// An empty window for lists, whose items note when they are chosen.
class ListFixture : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        chosen.clear();
        window = new QelWindow(1, 1, 60, 12);
    }

    template <class List>
    List* Place(List* list, const Texts& texts = {})
    {
        for (const std::string& text : texts)
            list->Add(new QelString(0, 0, 0, text.c_str()))->SetUserFunction(NoteChoice);
        window->Add(list);
        return list;
    }

    /// "0", "1" and so on.
    static Texts Numbers(int count)
    {
        Texts texts;
        for (int number = 0; number < count; ++number)
            texts.push_back(std::to_string(number));
        return texts;
    }

    static Texts TextsOf(ListWindow& list, bool selectedOnly = false)
    {
        Texts texts;
        for (QelWindowObject* item : list.Items()) {
            if (item->Selected() || !selectedOnly)
                texts.emplace_back(item->Text());
        }
        return texts;
    }

    static Texts Selection(ListWindow& list) { return TextsOf(list, true); }

    static QelEventType NoteChoice(QelWindowObject* item, QelEvent&, QelEventType code)
    {
        if (code == L_SELECT)
            chosen.emplace_back(item->Text());
        return 0;
    }

    static inline Texts chosen;
    /// Every test shows it, which gives it to the window manager.
    QelWindow* window = nullptr;
};

} // namespace qel::test
