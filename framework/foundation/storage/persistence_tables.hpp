#pragma once

#include "foundation/core/element.hpp"

#include <algorithm>
#include <deque>

namespace qel {

/// A row of a constructor table. A table ends with `{ID_END, nullptr, nullptr}`.
template <class Persistence>
struct QelConstructorEntry {
    QelClassID classID;
    const QelIChar* className;
    QelReadFunction<Persistence> Read;
};

template <class Class>
constexpr QelConstructorEntry<typename Class::Persistence> ConstructorRow()
{
    return {Class::classID, Class::className, Class::Read};
}

/// A row of a table of functions or objects that are stored by name. A table ends with `{nullptr, nullptr}`.
template <class Value>
struct QelNamedEntry {
    const QelIChar* name;
    Value value;
};

/// Values by name, and for constructors also by class ID, in the order of their arrival. It owns copies of the names.
template <class Value>
class NamedTable {
public:
    struct Row {
        QelIString name;
        Value value;
        QelClassID classID;
    };

    /// A name that is there already keeps its row.
    const Row& Add(const QelIChar* name, Value value, QelClassID classID = 0)
    {
        if (const Row* row = Find(name))
            return *row;
        return rows.emplace_back(Row{QelIString(View(name)), value, classID});
    }

    void Add(const NamedTable& other)
    {
        for (const Row& row : other.rows)
            Add(row.name.c_str(), row.value, row.classID);
    }

    void Set(const QelNamedEntry<Value>* table)
    {
        Clear();
        for (; table && table->name; ++table)
            Add(table->name, table->value);
    }

    template <class Persistence>
    void Set(const QelConstructorEntry<Persistence>* table)
    {
        Clear();
        for (; table && table->classID != ID_END; ++table)
            Add(table->className, table->Read, table->classID);
    }

    bool Subtract(const QelIChar* name, QelClassID classID = 0)
    {
        const auto row = Position(name, classID);
        if (row == rows.end())
            return false;
        rows.erase(row);
        return true;
    }

    void Clear() { rows.clear(); }

    /// The first row that has the name or the ID; a null name and the ID 0 match nothing.
    const Row* Find(const QelIChar* name, QelClassID classID = 0) const
    {
        const auto row = Position(name, classID);
        return row == rows.end() ? nullptr : &*row;
    }

    Value Get(const QelIChar* name, QelClassID classID = 0) const
    {
        const Row* row = Find(name, classID);
        return row ? row->value : nullptr;
    }

    const QelIChar* NameOf(Value value) const
    {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& each) { return each.value == value; });
        return value && row != rows.end() ? row->name.c_str() : nullptr;
    }

private:
    auto Position(const QelIChar* name, QelClassID classID) const
    {
        return std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
            return (classID != 0 && row.classID == classID) || (name && row.name == name);
        });
    }

    std::deque<Row> rows;
};

} // namespace qel
