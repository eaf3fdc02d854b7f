#pragma once

#include "designer/protocol/host.hpp"
#include "designer/protocol/object_support.hpp"
#include "foundation/storage/object_persistence.hpp"

namespace qel::designer {

/// The design class of a framework class: it looks the same and is stored the same, but is edited instead of worked.
/// All that sets one design class apart is its record:
///
///     struct PromptDesign {
///         using Base = QelPrompt;
///         static constexpr DesignRules rules{.refitsOnSelect = true};
///         static QelPropertyList Properties() { return {WindowObjectProperties(), promptProperties}; }
///         template <class Class>
///         static Class* Make() { return new Class(0, 0, 15, "prompt"); }  // what its tool places
///     };
///
/// One that needs fields or overrides of its own derives from this, and names itself as `Self`.
template <class Record, class Self = void>
class Design : public Record::Base, public DesignerObjectSupport {
public:
    using Base = typename Record::Base;
    using Class = std::conditional_t<std::is_void_v<Self>, Design, Self>;

    /// The constructor function of the class table: reads the named object, or without a name makes a new one as
    /// `Maker` says. In test mode the result is a plain framework object.
    template <class Maker = Record>
    static QelElement* New(const QelIChar* name, QelObjectPersistence& persistence)
    {
        if (MakesPlainObjects())
            return name ? new Base(name, persistence) : Maker::template Make<Base>();
        if (name)
            return new Class(name, persistence);

        Class* object = Maker::template Make<Class>();
        TakeUniqueName(*object);
        return object;
    }

    /// Takes the arguments of any of the framework class's constructors.
    template <class... Arguments>
    requires std::is_constructible_v<Base, Arguments...> &&
        (sizeof...(Arguments) != 1 ||
         !(std::is_base_of_v<Design, std::decay_t<Arguments>> && ...)) explicit Design(Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...), DesignerObjectSupport(*this, Record::rules)
    {}

    Design(const Design& other) : Base(static_cast<const Base&>(other)), DesignerObjectSupport(*this, Record::rules)
    {
        CopyDesignState(other);
    }

    /// Reads within the level that the caller has begun, so the object's directory is still the current one.
    Design(const QelIChar* name, QelObjectPersistence& persistence)
        : Base(name, persistence), DesignerObjectSupport(*this, Record::rules)
    {
        ReadDesignState(persistence);
    }

    QelClassID ClassID() const override { return derivedName.empty() ? Base::classID : QelClassID{ID_DERIVED_CLASS}; }
    const QelIChar* ClassName() const override { return derivedName.empty() ? Base::className : derivedName.c_str(); }
    QelClassID BaseClassID() const override { return Base::classID; }
    const QelIChar* BaseClassName() const override { return Base::className; }

    const QelPropertyList& Properties() const override
    {
        static const QelPropertyList properties = Record::Properties();
        return properties;
    }

    /// Even an MDI child is edited as a part of the window around it.
    QelWindowObject* RootObject() override { return TopmostObject(); }
    bool AnswersRootObject() const override { return true; }

    QelEventType Event(const QelEvent& event) override
    {
        return DesignEvent(event, MapDesignEvent(event, Base::MapEvent(event)));
    }

    QelPaletteStruct LogicalPalette(QelPaletteType type, QelPaletteState state) const override
    {
        return Highlighted(Base::LogicalPalette(type, state), type);
    }

    [[nodiscard]] Base* Duplicate() const override
    {
        const UserState userState(*this);
        if (MakesPlainObjects())
            return new Base(static_cast<const Base&>(*this));
        return new Class(static_cast<const Class&>(*this));
    }

    void Write(QelObjectPersistence& persistence) override
    {
        const UserState userState(*this);
        if (derivedName.empty()) {
            Base::Write(persistence);
            return;
        }

        RegisterDerivedName(persistence);
        persistence.PushLevel(ClassName(), ClassID(), LevelType::Child);
        Base::Write(persistence);
        persistence.PopLevel();
    }

    QelObjectConstructor ReadFunction() const override { return New<>; }
    const QelIChar* UserFunctionName(QelUserFunction, QelObjectPersistence&) override { return userFunctionName; }
    const QelIChar* UserObjectName(void*, QelObjectPersistence&) override { return userObjectName; }

protected:
    QelEventType FrameworkEvent(const QelEvent& event) override { return Base::Event(event); }

private:
    static bool MakesPlainObjects() { return InTestMode() && !Record::rules.staysInTestMode; }

public:
    /// Overrides the window's, where the framework class is one; for the others it is a function of their own, and
    /// so cannot be marked as an override.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
    const QelIChar* CompareFunctionName(QelCompareFunction, QelObjectPersistence&)
    {
        return compareFunctionName;
    }
#ifdef __clang__
#pragma clang diagnostic pop
#endif
};

} // namespace qel::designer
