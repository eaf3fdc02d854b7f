// The code view, and the templates of the generated files, which are the files in templates/.

#include "designer/protocol/names/code_view.hpp"
#include "designer/resources/subjects.hpp"

namespace qel::designer::resources {

void AddCodeView(ResourceFile& file)
{
    for (const names::SourceFile* source : names::sourceFiles) {
        file.AddStrings({{names::applicationDirectory}, {names::templateDirectory}}, source->templateName,
                        {file.ReadSource(QelIString("templates/") + source->templateName + ".txt")});
    }
}

} // namespace qel::designer::resources
