#pragma once

#include "foundation/core/class_ids.hpp"

#include <memory>

// The registry through which the framework's process-wide objects are released when the application ends.

namespace qel {

using QelReleaseFunction = void (*)(bool release);
using QelReloadFunction = void (*)();

/// A pair is entered only once; false when both are null. An entry of the kind `ID_LANGUAGE_DATA` that has a reload
/// function follows each change of language.
bool RegisterStaticRelease(QelReleaseFunction release, QelReloadFunction reload = nullptr, QelClassID kind = 0);
bool UnregisterStaticRelease(QelReleaseFunction release, QelReloadFunction reload = nullptr);

/// Releases everything in the order of its registration and empties the registry; or, without `all`, releases and
/// reloads only what depends on the language.
void ReleaseStatics(bool all);

/// The process's one object of a class, made at its first use and kept until `ReleaseStatics`.
///
///     QelBitmapData& arrow = SharedStatic<ArrowImages>::Get().down;
template <class Class>
class SharedStatic {
public:
    static Class& Get()
    {
        if (!instance) {
            instance = std::make_unique<Class>();
            RegisterStaticRelease(Release);
        }
        return *instance;
    }

private:
    static void Release(bool release)
    {
        if (release)
            instance.reset();
    }

    static inline std::unique_ptr<Class> instance;
};

} // namespace qel
