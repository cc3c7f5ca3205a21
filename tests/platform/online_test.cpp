/*
 * Connects to a real Postgres server through the hosted settings and expects success only when the
 * certificate verifies against the given authority and names the host. The cases differ just in
 * host and authority file.
 */
#include "support/database.h"

namespace qorb::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(OnlineServer, IsReachedOnlyOverTlsThatVerifies) {
    const ScratchDatabase database(db::Engine::Postgres);
    const auto connect = [&](const QString& host, const QString& authority) {
        Settings settings;
        settings.hosted = {
            .address = {host, database.settings.localAddresses["ACCOUNTS"].port},
            .login = "korvels",
            .password = database.settings.localPassword,
            .rootCertificate = qEnvironmentVariable("QORB_TEST_POSTGRES_CERTIFICATES") + '/' + authority,
        };
        return db::Server::named("ONLINE", "KORVELSSOFT", settings)
            ->connect(database.name, db::Server::Login::Workstation);
    };

    // The server itself is asked whether this very session is encrypted.
    EXPECT_TRUE(connect("127.0.0.1", "authority.crt")
                    ->exists("SELECT 1 FROM pg_stat_ssl WHERE ssl AND pid = pg_backend_pid()"));
    EXPECT_THAT([&] { connect("127.0.0.1", "stranger.crt"); },
                ThrowsMessage<db::Error>(HasSubstr("certificate verify failed")));
    // The authority is the right one here; the certificate does not cover this address.
    EXPECT_THAT([&] { connect("127.0.0.2", "authority.crt"); },
                ThrowsMessage<db::Error>(HasSubstr("does not match host name")));
    // An absent authority file must stop the connection, not switch verification off.
    EXPECT_THAT([&] { connect("127.0.0.1", "missing.crt"); },
                ThrowsMessage<db::Error>(HasSubstr("missing.crt")));
}

} // namespace
} // namespace qorb::test
