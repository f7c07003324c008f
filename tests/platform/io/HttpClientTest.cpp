// The blocking HTTP client against a loopback server: what it accepts as a URL, and how much of
// an answer it holds.
#include "platform/io/HttpClient.h"

#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <optional>

using platform::HttpRequest;
using testsupport::LoopbackHttpServer;
using testsupport::ScriptedReply;

namespace {

HttpRequest Post(const QString& url) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = "{}";
    request.connectTimeoutMs = 2000;
    request.timeoutMs = 20000;
    return request;
}

// The failure's message, or nothing when the request was answered; Body receives the answer.
std::optional<QString> Send(const HttpRequest& request, QByteArray* body = nullptr) {
    try {
        const platform::HttpResponse response = platform::SendHttpRequest(request);
        if (body)
            *body = response.body;
        return std::nullopt;
    } catch (const platform::Exception& error) {
        return error.message();
    }
}

} // namespace

// Only http:// and https:// URLs are sent; a URL without a scheme is not guessed as plain http
// (its credentials would go in the clear), and nothing reaches the server.
TEST(HttpClient, OnlyHttpAndHttpsUrlsAreSent) {
    LoopbackHttpServer server;
    const QString port = QString::number(server.port());
    struct Case {
        QString url;
        bool sent;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + port + "/ok", true},
        {"HTTP://127.0.0.1:" + port + "/ok", true},
        {"127.0.0.1:" + port + "/ok", false},
        {"localhost:" + port + "/ok", false},
        {"//127.0.0.1:" + port + "/ok", false},
        {"ftp://127.0.0.1:" + port + "/ok", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        server.clear();
        HttpRequest request = Post(c.url);
        request.userName = QStringLiteral("planta");
        request.password = QStringLiteral("segredo");
        const std::optional<QString> failure = Send(request);
        EXPECT_EQ(!failure, c.sent) << failure.value_or(QString()).toStdString();
        EXPECT_EQ(server.requests().size(), c.sent ? 1u : 0u);
        if (failure) {
            EXPECT_EQ(*failure, "A URL deve começar por http:// ou https://.");
        }
    }
}

// An answer is held up to kMaxHttpReplyBytes; past it the reading stops (announced or not) and
// the request fails with a message that says so. An error status past the cap fails alike.
TEST(HttpClient, AnAnswerPastTheCapIsRefused) {
    const QString tooLarge =
        QStringLiteral("A resposta do servidor passa de %1 bytes; a leitura foi interrompida.")
            .arg(platform::kMaxHttpReplyBytes);
    const QByteArray atTheCap(platform::kMaxHttpReplyBytes, 'a');
    const QByteArray pastTheCap(platform::kMaxHttpReplyBytes + 1, 'a');
    constexpr qint64 kThreeGiB = qint64(3) << 30;
    struct Case {
        const char* name;
        ScriptedReply reply;
        bool accepted;
    };
    const Case cases[] = {
        {"at the cap", {200, atTheCap, false}, true},
        {"at the cap without a length", {200, atTheCap, false, ScriptedReply::kNoLength}, true},
        {"one byte past", {200, pastTheCap, false}, false},
        {"one byte past without a length", {200, pastTheCap, false, ScriptedReply::kNoLength}, false},
        {"3 GiB announced", {200, QByteArray(64 * 1024, 'a'), false, kThreeGiB}, false},
        {"error status past the cap", {500, pastTheCap, false, ScriptedReply::kNoLength}, false},
    };
    LoopbackHttpServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(c.reply);
        QByteArray body;
        const std::optional<QString> failure = Send(Post(server.url() + "/ok"), &body);
        if (c.accepted) {
            EXPECT_FALSE(failure) << failure->toStdString();
            EXPECT_EQ(body.size(), c.reply.body.size());
        } else {
            EXPECT_EQ(failure.value_or("<accepted>"), tooLarge);
        }
    }
}
