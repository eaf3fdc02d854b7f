#pragma once

#include "designer/resources/resource_file.hpp"

namespace qel::designer::resources {

// Each subject has a source file, which adds its windows, pictures and texts.

void AddCodeView(ResourceFile& file);

void AddHelpTopics(ResourceFile& file);

void AddClassPictures(ResourceFile& file);
void AddMainWindow(ResourceFile& file);
void AddBrowser(ResourceFile& file);
void AddPropertySheet(ResourceFile& file);

void AddShellDialogs(ResourceFile& file);

void AddImageEditor(ResourceFile& file);

void AddEditors(ResourceFile& file);

} // namespace qel::designer::resources
