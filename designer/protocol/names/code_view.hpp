#pragma once

#include "designer/protocol/names/shell.hpp"
#include "foundation/core/event_codes.hpp"

namespace qel::designer {

enum : QelEventType {
    D_SHOW_CPP_TEMPLATE = -5500,
    D_SHOW_CPP_GENERATED = -5501,
    D_SHOW_HPP_TEMPLATE = -5502,
    D_SHOW_HPP_GENERATED = -5503,
    D_SHOW_INC_TEMPLATE = -5504,
    D_SHOW_INC_GENERATED = -5505,
    D_CODE_VIEW_GENERATE = -5520,
    D_CODE_VIEW_CLOSE = -5521,
};

namespace names {

inline constexpr Name codeViewWindow = "CodeViewWindow";

/// Holds the templates, and lies in the application directory.
inline constexpr Name templateDirectory = "SourceCode";

/// One of the files that are generated: its template, and its part of the code view.
struct SourceFile {
    struct Choice {
        Name button;
        QelEventType code;
    };

    Name extension;
    Name templateName;
    Name textField;
    Choice showTemplate;
    Choice showGenerated;
};

inline constexpr SourceFile cppFile{
    ".cpp",
    "ApplicationMain",
    "CPP_Text",
    {"CPP_Template", D_SHOW_CPP_TEMPLATE},
    {"CPP_Generated", D_SHOW_CPP_GENERATED},
};
inline constexpr SourceFile hppFile{
    ".hpp", "Hpp", "HPP_Text", {"HPP_Template", D_SHOW_HPP_TEMPLATE}, {"HPP_Generated", D_SHOW_HPP_GENERATED},
};
inline constexpr SourceFile incFile{
    ".inc", "Inc", "INC_Text", {"INC_Template", D_SHOW_INC_TEMPLATE}, {"INC_Generated", D_SHOW_INC_GENERATED},
};
inline constexpr const SourceFile* sourceFiles[] = {&cppFile, &hppFile, &incFile};

} // namespace names
} // namespace qel::designer
