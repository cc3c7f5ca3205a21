/*
 * Hashes and checks passwords with libsodium. Both functions start the library first and encode
 * the password as UTF-8, so that the same text gives the same bytes each time.
 */
#include "platform/passwords/password.h"

#include "platform/values/outcome.h"

#include <sodium.h>

#include <array>

namespace qorb {
namespace {

void startSodium() {
    // Starting it again is harmless: it then returns 1, and only a negative result is a failure.
    if (sodium_init() < 0)
        throw Failure("The password library could not be started");
}

} // namespace

QString hashPassword(const QString& password) {
    startSodium();
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), bytes.constData(), bytes.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Failure("There is not enough memory to protect the password");
    return QString::fromLatin1(hash.data());
}

bool passwordMatches(const QString& password, const QString& hash) {
    startSodium();
    const QByteArray bytes = password.toUtf8();
    // The salt and the cost limits are read from the hash itself, so they need no storing of their
    // own.
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

} // namespace qorb
