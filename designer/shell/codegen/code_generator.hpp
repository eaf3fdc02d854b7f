#pragma once

#include "designer/protocol/names/code_view.hpp"
#include "designer/shell/codegen/application_data.hpp"

namespace qel {
class QelStorage;
}

namespace qel::designer {

/// Null when the resource file has no template for that file.
OwnedText ReadTemplate(QelStorage& resources, const names::SourceFile& source);

/// Makes the source files of the program that shows a data file's windows, from the templates in the resource file.
/// It owns none of the three things that it is given.
class CodeGenerator {
public:
    enum class Result {
        Done = 0,
        Incomplete = 4, ///< a required setting is empty, or a text was not produced
        WriteFailed = 10,
    };

    /// Brings the settings' WINDOW_CLASS up to date.
    CodeGenerator(DesignerApplicationData& settings, QelDesignerStorage& file, QelStorage& resources);

    /// The text of one file; null when it cannot be produced.
    OwnedText Generate(const names::SourceFile& source) const;
    /// Writes all three, over any that exist. None is touched unless each has a text and can be opened.
    Result GenerateCode() const;
    QelIString PathOf(const names::SourceFile& source) const;

private:
    const DesignerApplicationData& settings;
    QelDesignerStorage& file;
    QelStorage& resources;
};

} // namespace qel::designer
