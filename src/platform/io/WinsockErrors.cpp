/*
 * Translates Qt socket errors and Linux errno values into Winsock numbers, and those numbers into
 * the operator's text. It works in two independent steps: a caller first gets a number from one of
 * the two mapping functions and then may ask WinsockErrorText for its wording. The tables are
 * constant and searched from the start, so the functions share no changing state. A failure that
 * no table knows still yields a number, 10000, but that number has no text.
 */
#include "platform/io/WinsockErrors.h"

#include <cerrno>
#include <utility>

namespace platform {

namespace {

// The texts go through QString::fromUtf8, so this source must stay in UTF-8 or the accented
// letters shown to the operator would break.
struct ErrorText {
    int code;
    const char* text; // UTF-8
};

// clang-format off
constexpr ErrorText errorTexts[] = {
    {10004, "A Operação foi cancelada"},
    {10013, "O endereço solicitado é um endereço de broadcast, mas bandeira não está definido"},
    {10014, "Argumento invalido"},
    {10022, "Socket não vinculados ao endereço, ou inválida ao ouvir ou não é invocado antes de aceitar"},
    {10024, "Não mais descritores de arquivo disponíveis, aceitar fila está vazia"},
    {10035, "Socket não-bloqueado e a operação especificada irá bloquear"},
    {10036, "A operação de bloqueio Winsock está em andamento"},
    {10037, "A operação foi concluída. Nenhuma operação de bloqueio está em progresso"},
    {10038, "O Descritor não é um socket"},
    {10039, "Endereço de destino requerido"},
    {10040, "O datagrama é muito grande para caber no buffer e é truncada"},
    {10041, "The specified port is the wrong type for this socket"},
    {10042, "Opção desconhecida ou não suportada"},
    {10043, "A porta especificada não é suportada"},
    {10044, "O tipo do socket não é suportado nessa familia de endereços"},
    {10045, "Socket não é um serviço do tipo orientada"},
    {10047, "Familida de endereço não suportada"},
    {10048, "Endereço em uso"},
    {10049, "Endereço não disponivel na maquina local"},
    {10050, "Subsistema de rede falhou"},
    {10051, "A rede não pode ser alcançado a partir deste host neste momento"},
    {10052, "Conexão expirou quando SO_KEEPALIVE está definido"},
    {10053, "Conexão é abortada devido a uma falha de tempo limite ou outros"},
    {10054, "A conexão foi reset pelo ponto remoto"},
    {10055, "Sem espaço disponível no buffer"},
    {10056, "O soqcket já está conectado"},
    {10057, "O socket não está conectado"},
    {10058, "Socket desconectado"},
    {10060, "A tentativa de conexão expirou"},
    {10061, "Conexão é vigorosamente rejeitada"},
    {10201, "Socket já criado para este objeto"},
    {10202, "Socket não criado para este objeto"},
    {11001, "Autorização de resposta : Host não encontrado"},
    {11003, "Erro não recuperado"},
    {11004, "Nome válido, nenhum registro de dados do tipo solicitado"},
};

// Several errno values may share a number: EPIPE, a write to a closed connection, and ECONNRESET
// both become 10054. The symbolic names matter, since the Linux values differ from the Winsock
// ones; ECONNREFUSED is 111 on common Linux platforms and becomes 10061. EHOSTDOWN and
// EHOSTUNREACH map to numbers for which errorTexts has no entry.
constexpr std::pair<int, int> errnoCodes[] = {
    {EINTR, 10004},        {EACCES, 10013},       {EFAULT, 10014},          {EINVAL, 10022},
    {EMFILE, 10024},       {EWOULDBLOCK, 10035},  {EINPROGRESS, 10036},     {EALREADY, 10037},
    {ENOTSOCK, 10038},     {EDESTADDRREQ, 10039}, {EMSGSIZE, 10040},        {EPROTOTYPE, 10041},
    {ENOPROTOOPT, 10042},  {EPROTONOSUPPORT, 10043}, {ESOCKTNOSUPPORT, 10044}, {EOPNOTSUPP, 10045},
    {EAFNOSUPPORT, 10047}, {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049},   {ENETDOWN, 10050},
    {ENETUNREACH, 10051},  {ENETRESET, 10052},    {ECONNABORTED, 10053},    {ECONNRESET, 10054},
    {EPIPE, 10054},        {ENOBUFS, 10055},      {EISCONN, 10056},         {ENOTCONN, 10057},
    {ESHUTDOWN, 10058},    {ETIMEDOUT, 10060},    {ECONNREFUSED, 10061},    {EHOSTUNREACH, 10065},
    {EHOSTDOWN, 10064},
};

// Qt's categories are broader than errno values, so this mapping is coarser: NetworkError becomes
// 10050 whatever the cause. Each number used here has an entry in errorTexts.
constexpr std::pair<QAbstractSocket::SocketError, int> socketErrorCodes[] = {
    {QAbstractSocket::ConnectionRefusedError, 10061},
    {QAbstractSocket::RemoteHostClosedError, 10054},
    {QAbstractSocket::HostNotFoundError, 11001},
    {QAbstractSocket::SocketAccessError, 10013},
    {QAbstractSocket::SocketResourceError, 10055},
    {QAbstractSocket::SocketTimeoutError, 10060},
    {QAbstractSocket::DatagramTooLargeError, 10040},
    {QAbstractSocket::NetworkError, 10050},
    {QAbstractSocket::AddressInUseError, 10048},
    {QAbstractSocket::SocketAddressNotAvailableError, 10049},
    {QAbstractSocket::UnsupportedSocketOperationError, 10047},
    {QAbstractSocket::UnfinishedSocketOperationError, 10036},
    {QAbstractSocket::OperationError, 10057},
    {QAbstractSocket::TemporaryError, 10035},
};
// clang-format on

// Winsock's number for errors that have none of their own.
constexpr int UncataloguedError = 10000;

} // namespace

// Errors outside the table, such as the proxy and TLS ones, come back as 10000.
int WinsockErrorFromSocketError(QAbstractSocket::SocketError error) {
    for (const auto& [socketError, code] : socketErrorCodes)
        if (socketError == error)
            return code;
    return UncataloguedError;
}

// Expects a positive errno value. Zero is not in the table and also gives 10000, so callers test
// for "no error" themselves, as the HTTP client does before it falls back to ECONNRESET.
int WinsockErrorFromErrno(int error) {
    for (const auto& [number, code] : errnoCodes)
        if (number == error)
            return code;
    return UncataloguedError;
}

QString WinsockErrorText(int code) {
    for (const ErrorText& entry : errorTexts)
        if (entry.code == code)
            return QString::fromUtf8(entry.text);
    // An empty result is a normal answer, for example for 10000 or 10065; the caller still has the
    // number to show.
    return {};
}

} // namespace platform
