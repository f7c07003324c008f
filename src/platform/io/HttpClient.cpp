/*
 * Performs one blocking HTTP request with libcurl and turns each outcome into a response or one of
 * three exceptions. SendHttpRequest sets the options on a fresh handle, runs the transfer while
 * Collect gathers the body, and then judges the result in order: size cap, transport error, HTTP
 * status. Check covers the option calls, and Fail translates a failed transfer into a
 * Winsock-numbered ESocketError or an EHttpError. Several options keep pointers into local buffers
 * or into the request, so those must stay alive and unchanged until curl_easy_perform returns.
 */
#include "platform/io/HttpClient.h"

#include "platform/io/WinsockErrors.h"

#include <QFile>
#include <cerrno>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace platform {

EHttpProtocolError::EHttpProtocolError(int errorCode, QByteArray body)
    : Exception(QStringLiteral("HTTP/1.1 %1").arg(errorCode)), errorCode_(errorCode), body_(std::move(body)) {
}

// The text is empty for a number without an entry in the error table, and the message then ends
// after the line break.
ESocketError::ESocketError(int code)
    : Exception(QStringLiteral("Socket Error # %1\r\n%2").arg(code).arg(WinsockErrorText(code))),
      code_(code) {}

namespace {

// curl_global_init must run before any handle is made, and call_once keeps concurrent first
// requests from running it twice.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The answer as it arrives, up to kMaxHttpReplyBytes; a write past it is refused, which
// makes the transfer stop.
struct Answer {
    QByteArray body;
    bool tooLarge = false;
};

size_t Collect(char* data, size_t size, size_t count, void* target) {
    auto* answer = static_cast<Answer*>(target);
    const size_t bytes = size * count;
    // The body never grows past the cap, so the subtraction cannot go negative. With 4194000 of
    // the 4194304 bytes held, a chunk of 304 is still taken and one of 305 is refused. Returning 0
    // for a non-empty chunk makes libcurl abort with a write error.
    if (bytes > size_t(kMaxHttpReplyBytes - answer->body.size())) {
        answer->tooLarge = true;
        return 0;
    }
    answer->body.append(data, static_cast<qsizetype>(bytes));
    return bytes;
}

QString TooLarge() {
    return QStringLiteral("A resposta do servidor passa de %1 bytes; a leitura foi interrompida.")
        .arg(kMaxHttpReplyBytes);
}

// True for a URL that names its scheme, http or https (any case). Without one the transfer
// library would guess plain http.
bool HttpOrHttps(const QString& url) {
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

void Check(CURLcode code) {
    if (code != CURLE_OK)
        throw EHttpError(QString::fromUtf8(curl_easy_strerror(code)));
}

// The system's roots followed by the extra authorities, for a request that trusts both.
QByteArray TrustedBundle(CURL* handle, const QString& caFile) {
    QFile extra(caFile);
    if (!extra.open(QIODevice::ReadOnly))
        throw EHttpError(QStringLiteral("Arquivo de certificados não pode ser lido: %1").arg(caFile));
    QByteArray bundle;
    char* systemFile = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_CAINFO, &systemFile) == CURLE_OK && systemFile) {
        QFile system(QString::fromLocal8Bit(systemFile));
        // The newline keeps the last line of the system file from running into the first line of
        // the extra one, which would spoil both PEM blocks. If the system file cannot be opened,
        // the bundle holds the extra authorities alone.
        if (system.open(QIODevice::ReadOnly))
            bundle = system.readAll() + '\n';
    }
    return bundle + extra.readAll();
}

// Sorts failures by what the caller can tell the operator: broken connections, timeouts and
// unknown hosts carry a Winsock number, the rest a text. detail is libcurl's error buffer; when it
// is blank, the generic text of the code is used.
[[noreturn]] void Fail(CURL* handle, CURLcode code, const char* detail) {
    long osError = 0;
    curl_easy_getinfo(handle, CURLINFO_OS_ERRNO, &osError);
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        // libcurl may report no system error, for instance when the server closes without an
        // answer. Such a case counts as a reset, 10054, while a recorded ECONNREFUSED gives 10061.
        throw ESocketError(osError ? WinsockErrorFromErrno(static_cast<int>(osError))
                                   : WinsockErrorFromErrno(ECONNRESET));
    case CURLE_OPERATION_TIMEDOUT:
        throw ESocketError(WinsockErrorFromErrno(ETIMEDOUT));
    case CURLE_COULDNT_RESOLVE_HOST:
        throw ESocketError(11001);
    case CURLE_PEER_FAILED_VERIFICATION:
        throw EHttpError(QStringLiteral("Certificado do servidor não é confiável: %1")
                             .arg(QString::fromUtf8(*detail ? detail : curl_easy_strerror(code))));
    default:
        throw EHttpError(QString::fromUtf8(*detail ? detail : curl_easy_strerror(code)));
    }
}

} // namespace

HttpResponse SendHttpRequest(const HttpRequest& request) {
    GlobalInit();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy)
        throw EHttpError(QStringLiteral("HTTP client not available"));
    CURL* handle = easy.get();
    char detail[CURL_ERROR_SIZE] = {};
    HttpResponse response;
    if (!HttpOrHttps(request.url))
        throw EHttpError(QStringLiteral("A URL deve começar por http:// ou https://."));

    const QByteArray url = request.url.toUtf8();
    Check(curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail));
    Check(curl_easy_setopt(handle, CURLOPT_URL, url.constData()));
    Check(curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"));
    Check(curl_easy_setopt(handle, CURLOPT_PROXY, ""));
    Check(curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1)));
    Check(curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L));
    // Keeps libcurl from using signals for its timeouts, which would affect the other threads of
    // the process.
    Check(curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L));
    Check(curl_easy_setopt(handle, CURLOPT_COOKIEFILE, ""));
    Check(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L));
    Check(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L));
    Check(curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeoutMs)));
    Check(curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(request.timeoutMs)));

    QByteArray bundle;
    if (!request.caFile.isEmpty()) {
        bundle = TrustedBundle(handle, request.caFile);
        // NOCOPY leaves the certificates in bundle, which is why it is declared outside this
        // block: it has to outlive the transfer.
        curl_blob blob{bundle.data(), static_cast<size_t>(bundle.size()), CURL_BLOB_NOCOPY};
        Check(curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob));
    }

    const QByteArray user = request.userName.toUtf8();
    const QByteArray password = request.password.toUtf8();
    if (!user.isEmpty() || !password.isEmpty()) {
        Check(curl_easy_setopt(handle, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC)));
        Check(curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData()));
        Check(curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData()));
    }

    std::unique_ptr<curl_slist, ListDeleter> headers;
    auto addHeader = [&headers](const QByteArray& line) {
        // The append returns the head of the list, normally the same pointer once the list has an
        // element. Ownership is therefore released before reset(), which would otherwise free the
        // list just extended. On failure the old list is still owned and gets freed.
        curl_slist* grown = curl_slist_append(headers.get(), line.constData());
        if (!grown)
            throw EHttpError(QStringLiteral("HTTP client out of memory"));
        (void)headers.release();
        headers.reset(grown);
    };
    for (const auto& [name, value] : request.headers)
        addHeader(name + ": " + value);
    addHeader("Expect:"); // the body goes with the request, without waiting for a go-ahead
    Check(curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get()));
    if (!request.userAgent.isEmpty())
        Check(curl_easy_setopt(handle, CURLOPT_USERAGENT, request.userAgent.constData()));

    Check(curl_easy_setopt(handle, CURLOPT_POST, 1L));
    // libcurl does not copy this body, so request.body must stay unchanged during the call. The
    // explicit size below lets it contain NUL bytes.
    Check(curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.constData()));
    Check(curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size())));
    // Replaces just the verb: a PUT or DELETE still sends its body through the POST settings
    // above.
    if (request.method != "POST")
        Check(curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.constData()));

    Answer answer;
    Check(curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect));
    Check(curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer));
    // An answer announced past the cap is refused before its body is read.
    Check(curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxHttpReplyBytes)));

    const CURLcode result = curl_easy_perform(handle);
    // Tested before the general failure, because a chunk refused by Collect comes back as a plain
    // write error that says nothing about the size.
    if (answer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        throw EHttpError(TooLarge());
    if (result != CURLE_OK)
        Fail(handle, result, detail);
    response.body = std::move(answer.body);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.statusCode = static_cast<int>(status);
    // Redirects end here too: a 302 is thrown with its body, since following is switched off.
    if (status < 200 || status > 299)
        throw EHttpProtocolError(response.statusCode, response.body);
    return response;
}

} // namespace platform
