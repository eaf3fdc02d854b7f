// pelk16: builds a code set from the definition of a code page. See docs/pelk.md.

#include "foundation/i18n/code_set_data.hpp"
#include "foundation/storage/storage.hpp"
#include "mapbuilder/code_set_writer.hpp"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace qel::mapbuilder {
namespace {

using Arguments = std::span<char* const>;

// Answers the failing exit status, so that a caller can return the call itself; Fail does the
// same.
int Usage()
{
    std::cout << "usage: pelk deffile [ unicode-column local-column ] [ file directory ]\n"
                 "       pelk -l file object1 object2\n";
    return EXIT_FAILURE;
}

int Fail(const char* subject, const char* problem)
{
    std::cerr << "Error, \"" << subject << "\" " << problem << '\n';
    return EXIT_FAILURE;
}

/// 0 unless the argument begins with a number that a column can have.
int ColumnIn(std::string_view argument)
{
    // Stays 0 when from_chars finds no digits or a number above 65535: "x" and "70000" give 0,
    // while "3rd" gives 3.
    std::uint16_t column = 0;
    std::from_chars(argument.data(), argument.data() + argument.size(), column);
    return column;
}

/// Takes the two column numbers off the arguments, if they are there. None when they are not valid.
std::optional<Columns> TakeColumns(Arguments& arguments)
{
    // Two arguments may be columns or a file and a directory, and the first character decides: "2
    // 1" are columns, "out.dat latin" are not. Four must begin with the columns.
    const bool given = arguments.size() == 4 || (arguments.size() == 2 && '0' <= *arguments[0] && *arguments[0] <= '9');
    if (!given)
        return Columns();

    const Columns columns{.unicode = ColumnIn(arguments[0]), .local = ColumnIn(arguments[1])};
    // This shortens the caller's span too, so that Run is left with the file and the directory.
    arguments = arguments.subspan(2);
    return columns.unicode != 0 && columns.local != 0 ? std::optional(columns) : std::nullopt;
}

int Store(const Definition& definition, const char* fileArgument, const char* nameArgument)
{
    const QelIString fileName = QelCodeSetData::Current().ConvertFromOS(fileArgument);
    const QelIString name = QelCodeSetData::Current().ConvertFromOS(nameArgument);
    // Checked before the storage is opened, so a bad name leaves the file alone.
    if (!IsCodeSetName(name))
        return Fail(nameArgument, "cannot be the name of a code set");

    QelStorage storage(fileName.c_str(), FILE_READ_WRITE | FILE_APPEND);
    if (storage.Error() == ERROR_FILE_OPEN)
        return Fail(fileArgument, "cannot be opened for writing");
    if (storage.Error() != ERROR_NONE)
        return Fail(fileArgument, "is not a data file");
    // Save runs only when every part of the code set was written.
    if (!WriteCodeSet(storage, name.c_str(), definition) || storage.Save(0) != 0)
        return Fail(fileArgument, "could not be written");
    return EXIT_SUCCESS;
}

int Run(Arguments arguments)
{
    std::cout << "Orvo character-map builder, version 5.10\n\n";
    if (arguments.empty())
        return Usage();

    std::ifstream input(arguments.front());
    arguments = arguments.subspan(1);
    const std::optional<Columns> columns = TakeColumns(arguments);
    if (!input || !columns)
        return Usage();

    const std::optional<Definition> definition = ParseDefinition(input, *columns, std::cout, std::cerr);
    // What remains must be nothing, or a file and a directory; three arguments after the
    // definition, for one, end here. The parsing is done by then, so its messages come out first.
    // A read failure also leaves no definition, and bad() tells it from a faulty one.
    if (input.bad() || (!arguments.empty() && arguments.size() != 2))
        return Usage();
    if (!definition)
        return EXIT_FAILURE;
    // Without a file and a directory, the run only checks the definition.
    return arguments.empty() ? EXIT_SUCCESS : Store(*definition, arguments[0], arguments[1]);
}

} // namespace
} // namespace qel::mapbuilder

int main(int argc, char** argv)
{
    return qel::mapbuilder::Run({argv + 1, argv + argc});
}
