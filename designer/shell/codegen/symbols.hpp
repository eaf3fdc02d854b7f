#pragma once

#include "foundation/core/element.hpp"

#include <memory>
#include <unordered_map>
#include <variant>

namespace qel::designer {

/// A named value of the template language. Its `StringID` is its name, and its `NumberID` its type.
class QelSymbol : public QelElement {
public:
    enum Type : QelNumberID { BOOLEAN = 1, TEXT = 2 };
    /// A text may be null.
    using SymbolValue = std::variant<bool, const QelIChar*>;

    virtual SymbolValue Value() const = 0;
    virtual void SetValue(const QelIChar* text) = 0;

    /// Only a boolean can be true, and only a text symbol has a text.
    bool IsTrue() const { return Value() == SymbolValue(true); }
    const QelIChar* Text() const { return NumberID() == TEXT ? std::get<const QelIChar*>(Value()) : nullptr; }

protected:
    QelSymbol(const QelIChar* name, Type type);
};

/// A literal word, which is its own value.
class QelStringSymbol : public QelSymbol {
public:
    explicit QelStringSymbol(const QelIChar* word) : QelSymbol(word, TEXT) {}

    SymbolValue Value() const override { return StringID(); }
    void SetValue(const QelIChar* text) override { SetStringID(text); }
};

/// A truth value, such as what a comparison answers.
class QelBoolSymbol : public QelSymbol {
public:
    QelBoolSymbol(const QelIChar* name, bool flag) : QelSymbol(name, BOOLEAN), flag(flag) {}

    SymbolValue Value() const override { return flag; }
    void SetValue(const QelIChar* text) override { flag = !IsEmpty(text); }

private:
    bool flag;
};

/// What "$(NAME)" stands for.
class QelMacro : public QelSymbol {
public:
    QelMacro(const QelIChar* name, const QelIChar* value) : QelSymbol(name, TEXT), value(value) {}

    SymbolValue Value() const override { return value.Get(); }
    void SetValue(const QelIChar* text) override { value = text; }

private:
    OwnedText value;
};

/// Symbols by name, whatever its case. It owns them, and the first of a name is the one that counts.
class QelSymbolTable {
public:
    void Add(std::unique_ptr<QelSymbol> symbol);
    void AddMacro(const QelIChar* name, const QelIChar* value) { Add(std::make_unique<QelMacro>(name, value)); }
    /// Null when there is none.
    QelSymbol* Find(QelIStringView name) const;

private:
    std::unordered_map<QelIString, std::unique_ptr<QelSymbol>> symbols;
};

/// The one spelling of all words that differ only in case.
QelIString Folded(QelIStringView word);

} // namespace qel::designer
