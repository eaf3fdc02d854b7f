#include "designer/shell/files/password.hpp"

#include "designer/protocol/names/shell.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/shell/control/resource_window.hpp"
#include "designer/shell/files/sha256.hpp"
#include "host/secrets/password_hash.hpp"
#include "platform/devices/beep.hpp"

#include <algorithm>
#include <charconv>

namespace qel::designer {
namespace {

/// The form that files were given before: the salt and then one SHA-256 digest of it and the password follow it, in
/// hexadecimal. It is still read, and stored anew in the slow form once the password has been given.
constexpr QelIStringView saltedDigestMarker = "$sha256$";
/// A stored value that begins as a digest does is one, even where its marker is damaged or of a variant never
/// written; it is never taken for a password of the oldest, plain form.
constexpr QelIStringView digestStems[] = {"$argon2", "$sha256"};
constexpr std::size_t saltSize = 16;
constexpr int tries = 3;

StoragePath PasswordPath()
{
    return {names::applicationDirectory, "PASSWORD"};
}

/// What the file keeps of its password: empty when there is none. Nothing when the entry is there but cannot be read,
/// which no password matches.
std::optional<QelIString> ReadStoredPassword(QelDesignerStorage& storage)
{
    if (!storage.Exists(PasswordPath()))
        return QelIString();
    std::unique_ptr<QelFile> file = storage.OpenEntry(PasswordPath(), FILE_READ);
    const OwnedText text = file ? file->NextString() : OwnedText();
    const bool whole = file && file->Error() == ERROR_NONE;
    return storage.CloseEntry(std::move(file)) && whole ? std::optional<QelIString>(View(text)) : std::nullopt;
}

/// False unless the text is nothing but the hexadecimal digits of exactly as many bytes.
bool ReadHexadecimal(QelIStringView text, std::span<std::uint8_t> bytes)
{
    constexpr int base = 16;
    if (text.size() != 2 * bytes.size())
        return false;
    for (std::uint8_t& byte : bytes) {
        const QelIChar* end = text.data() + 2;
        const auto [stop, failure] = std::from_chars(text.data(), end, byte, base);
        if (failure != std::errc() || stop != end)
            return false;
        text.remove_prefix(2);
    }
    return true;
}

bool SaltedDigestMatches(QelIStringView stored, QelIStringView typed)
{
    std::array<std::uint8_t, saltSize> salt{};
    Sha256Digest digest{};
    const QelIStringView digits = stored.substr(saltedDigestMarker.size());
    if (digits.size() != 2 * (salt.size() + digest.size()) ||
        !ReadHexadecimal(digits.substr(0, 2 * salt.size()), salt) ||
        !ReadHexadecimal(digits.substr(2 * salt.size()), digest))
        return false;
    return Sha256(std::string(salt.begin(), salt.end()).append(typed)) == digest;
}

/// A password that matched a value in an older form is stored again, slowly digested. The file gets it when next saved.
void Renew(QelDesignerStorage& storage, QelIStringView stored, QelIStringView typed)
{
    if (host::LooksLikePasswordHash(stored))
        return;
    // When that cannot be done the file keeps the older form, which still opens it.
    if (const std::optional<QelIString> renewed = StoredPassword(typed))
        storage.WriteText(PasswordPath(), renewed->c_str());
}

} // namespace

std::optional<QelIString> StoredPassword(QelIStringView password)
{
    if (password.empty())
        return QelIString();
    const std::string digest = host::HashPassword(password);
    return digest.empty() ? std::nullopt : std::optional<QelIString>(digest);
}

bool PasswordMatches(QelIStringView stored, QelIStringView typed)
{
    if (host::LooksLikePasswordHash(stored))
        return host::PasswordHashMatches(stored, typed);
    if (stored.starts_with(saltedDigestMarker))
        return SaltedDigestMatches(stored, typed);
    const auto beginsAsDigest = [stored](QelIStringView stem) { return stored.starts_with(stem); };
    return std::none_of(std::begin(digestStems), std::end(digestStems), beginsAsDigest) && stored == typed;
}

bool VerifyPassword(QelDesignerStorage& storage)
{
    const std::optional<QelIString> stored = ReadStoredPassword(storage);
    if (stored && stored->empty())
        return true;

    for (int attempt = 0; attempt < tries; ++attempt) {
        Beep();
        const std::unique_ptr<QelDialogWindow> dialog = ReadDialog(names::verifyPasswordDialog);
        if (dialog->Control() != S_DLG_OK)
            return false;
        const QelIStringView typed = View(ChildOf(*dialog, names::passwordField).Text());
        if (stored && PasswordMatches(*stored, typed)) {
            Renew(storage, *stored, typed);
            return true;
        }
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
