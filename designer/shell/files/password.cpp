#include "designer/shell/files/password.hpp"

#include "designer/protocol/names/shell.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/shell/control/resource_window.hpp"
#include "designer/shell/files/sha256.hpp"
#include "host/system/random.hpp"
#include "platform/devices/beep.hpp"

#include <charconv>

namespace qel::designer {
namespace {

/// The salt and then the digest follow it, in hexadecimal.
constexpr QelIStringView digestMarker = "$sha256$";
constexpr std::size_t saltSize = 16;
constexpr int tries = 3;

using Salt = std::array<std::uint8_t, saltSize>;

StoragePath PasswordPath()
{
    return {names::applicationDirectory, "PASSWORD"};
}

QelIString Hexadecimal(std::span<const std::uint8_t> bytes)
{
    constexpr QelIStringView digits = "0123456789abcdef";
    QelIString text;
    for (const std::uint8_t byte : bytes)
        text.append({digits[byte / digits.size()], digits[byte % digits.size()]});
    return text;
}

QelIString DigestForm(const Salt& salt, QelIStringView password)
{
    const Sha256Digest digest = Sha256(std::string(salt.begin(), salt.end()).append(password));
    return QelIString(digestMarker) + Hexadecimal(salt) + Hexadecimal(digest);
}

} // namespace

std::optional<QelIString> StoredPassword(QelIStringView password)
{
    if (password.empty())
        return QelIString();
    Salt salt{};
    return host::RandomBytes(salt) ? std::optional(DigestForm(salt, password)) : std::nullopt;
}

bool PasswordMatches(QelIStringView stored, QelIStringView typed)
{
    if (!stored.starts_with(digestMarker) || stored.size() < digestMarker.size() + 2 * saltSize)
        return stored == typed;

    Salt salt{};
    const QelIChar* digits = stored.data() + digestMarker.size();
    for (std::uint8_t& byte : salt) {
        std::from_chars(digits, digits + 2, byte, 16);
        digits += 2;
    }
    return stored == DigestForm(salt, typed);
}

bool VerifyPassword(QelDesignerStorage& storage)
{
    const OwnedText stored = storage.ReadText(PasswordPath());
    if (IsEmpty(stored))
        return true;

    for (int attempt = 0; attempt < tries; ++attempt) {
        Beep();
        const std::unique_ptr<QelDialogWindow> dialog = ReadDialog(names::verifyPasswordDialog);
        if (dialog->Control() != S_DLG_OK)
            return false;
        if (PasswordMatches(View(stored), View(ChildOf(*dialog, names::passwordField).Text())))
            return true;
    }
    Beep();
    return false;
}

bool ChangePassword(QelDesignerStorage& storage)
{
    const std::unique_ptr<QelDialogWindow> dialog = ReadDialog(names::changePasswordDialog);
    if (dialog->Control() != S_DLG_OK)
        return false;

    const QelIStringView password = View(ChildOf(*dialog, names::newPasswordField).Text());
    if (password != View(ChildOf(*dialog, names::repeatedPasswordField).Text())) {
        Beep();
        return false;
    }

    const std::optional<QelIString> stored = StoredPassword(password);
    if (!stored || !storage.WriteText(PasswordPath(), stored->c_str()))
        ReportWriteFailure();
    return stored.has_value();
}

} // namespace qel::designer
