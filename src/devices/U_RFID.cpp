#include "devices/U_RFID.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/io/ClientSocket.h"
#include "platform/io/WinsockErrors.h"
#include "platform/ui/Dialogs.h"

namespace plant {

namespace {

QString withoutLineBreaks(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

} // namespace

void ConectaLeitorRFID(platform::ClientSocket& socket, const QString& endereco, const QString& host,
                       const QVariant& porta) {
    try {
        const int port = porta.toInt();
        if (host.isEmpty() || port == 0 || socket.Active())
            return;
        socket.Host = host;
        socket.Port = port;
        socket.Address = endereco;
        socket.SetActive(true);
    } catch (const platform::Exception& error) {
        platform::MessageDlg(QStringLiteral("Atenção!\r\nErro : ") + error.message(),
                             platform::MsgDlgType::Error, platform::mbOK);
    } catch (const std::exception& error) {
        platform::MessageDlg(QStringLiteral("Atenção!\r\nErro : ") + QString::fromLocal8Bit(error.what()),
                             platform::MsgDlgType::Error, platform::mbOK);
    }
}

void AtivaLeitorRFID(platform::ClientSocket& socket, bool ativo) {
    if (socket.Active() != ativo)
        socket.SetActive(ativo);
}

void EnviaIdentificacaoLeitorRFID(platform::ClientSocket& socket) {
    socket.SendText(socket.LocalAddress() + u':' + QString::number(socket.Port));
}

void TrataLeituraRFID(const QVariant& dados, const QVariant& ultimaTag, const TReaderRFID& leitor,
                      QVariant& tag) {
    Q_UNUSED(ultimaTag); // an equal tag is the same text
    const QString cut =
        leitor.tamanho_tag > 0 ? platform::Copy(dados.toString(), 1, leitor.tamanho_tag) : QString();
    ExtraiTagRFID(cut, leitor.delimitador, tag);
}

void ExtraiTagRFID(const QVariant& dados, const QString& delimitador, QVariant& tag) {
    const QString text = dados.toString();
    const qsizetype first = platform::Pos(delimitador, text);
    if (first > 0) {
        const QString rest = platform::Copy(text, first + delimitador.size(), text.size());
        const qsizetype next = platform::Pos(delimitador, rest);
        if (next > 0) {
            const QString delimited = withoutLineBreaks(platform::Copy(text, first, next));
            if (!delimited.isEmpty()) {
                tag = delimited;
                return;
            }
        }
    }
    tag = withoutLineBreaks(text);
}

void MostraErroSocket(int codigo) {
    const QString text = platform::WinsockErrorText(codigo);
    platform::MessageDlg(QStringLiteral("Atenção!\n") +
                             (text.isEmpty() ? QStringLiteral("Erro não catalogado.") : text),
                         platform::MsgDlgType::Error, platform::mbOK);
    platform::Abort();
}

} // namespace plant
