#pragma once

#include "foundation/text/ichar.hpp"

// The main window's commands for code generation.

namespace qel::designer {

class QelDesignerPersistence;

/// Shows the file's settings in the sheet, beside their code view, unless they are the current data already.
void EditCodeSettings(QelDesignerPersistence& file);
/// Writes the three source files, and tells the user how that went.
void GenerateCode(QelDesignerPersistence& file);
/// Whether the generated code declares its persistence class by that name.
bool NamesThePersistence(QelDesignerPersistence& file, const QelIChar* name);

} // namespace qel::designer
