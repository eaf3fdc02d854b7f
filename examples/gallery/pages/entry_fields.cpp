// One-line fields with their options, and fields that follow a mask.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

constexpr int fieldLeft = 16;
constexpr int fieldWidth = 28;

/// Adds the field with a prompt before it. The first letter of the prompt is the hot key.
QelString* AddRow(QelWindow& page, const char* label, QelString* field)
{
    auto* prompt = new QelPrompt(2, field->Region().top, fieldLeft - 2, label);
    prompt->SetHotKey(label[0], 0);
    page.Add(prompt);
    page.Add(field);
    return field;
}

QelString* Plain(int line, const char* text)
{
    return new QelString(fieldLeft, line, fieldWidth, text);
}

QelString* Masked(int line, const char* value, const char* formatMask, const char* deleteMask)
{
    return new QelFormattedString(fieldLeft, line, fieldWidth, value, formatMask, deleteMask);
}

} // namespace

QelWindow* EntryFieldsPage()
{
    auto* page = new QelWindow(0, 0, 48, 11);
    page->AddStandardFrame("Entry fields");

    AddRow(*page, "Name", Plain(1, "Mark, cut, copy and paste"));
    AddRow(*page, "Password", Plain(2, "open sesame"))->SetPassword(true);
    AddRow(*page, "Upper case", Plain(3, "always capitals"))->SetUpperCase(true);
    AddRow(*page, "Identifier", Plain(4, "no spaces here"))->SetVariableName(true);
    AddRow(*page, "Right", Plain(5, "justified"))->SetHzJustify(HZ_RIGHT);
    AddRow(*page, "Centre", Plain(6, "justified"))->SetHzJustify(HZ_CENTER);
    AddRow(*page, "View only", Plain(7, "can be copied"))->SetViewOnly(true);
    AddRow(*page, "Telephone", Masked(8, "555", "LNNNLLNNNLNNNN", "(...) ...-...."));
    AddRow(*page, "Stock code", Masked(9, "ab12", "AALNNNN", "__-____"));
    return page;
}

} // namespace gallery
