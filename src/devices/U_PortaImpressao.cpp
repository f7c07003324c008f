/*
 * Keeps the station's printer port on the first line of a small text file and lets the user change
 * it. The form loads the stored port when it is shown and writes the chosen one back on OK, using
 * the same read and write functions that other code can call directly. Nothing is cached, so a
 * change takes effect at the next read.
 */
#include "devices/U_PortaImpressao.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FileReplacement.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

namespace plant {

namespace {

// These are suggestions only: the box is editable and any other text is accepted.
const char* const kPortas[] = {"PRN",  "TSPRN", "GENERIC", "LPT1", "LPT2", "LPT3",
                               "LPT4", "COM1",  "COM2",    "COM3", "COM4"};
const QString kPrefixo = QStringLiteral("[PORTA] ");

} // namespace

QString ArquivoPortaImpressao() {
    // The path is worked out on each call, so changing the working directory while the program
    // runs also changes which file is used.
    return QDir::current().filePath(QStringLiteral("PORT.INI"));
}

QString LePortaImpressao() {
    QFile file(ArquivoPortaImpressao());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString linha = QString::fromLocal8Bit(file.readLine());
    while (linha.endsWith(u'\n') || linha.endsWith(u'\r'))
        linha.chop(1);
    // The first seven characters are dropped without checking that they are the [PORTA] tag;
    // trimming then removes the blank after it, so "[PORTA] LPT1" gives LPT1.
    return linha.mid(7).trimmed();
}

void GravaPortaImpressao(const QString& Porta) {
    const QString caminho = ArquivoPortaImpressao();
    QByteArray resto;
    {
        // The inner block closes this file before it is replaced, since Windows can refuse to
        // replace a file that is still open.
        QFile atual(caminho);
        if (atual.open(QIODevice::ReadOnly)) {
            const QByteArray conteudo = atual.readAll();
            // With "[PORTA] LPT1", a line break and "[COM1]", the rest kept is "[COM1]". Without
            // any line break, fim is -1 and the port line is the whole file.
            const qsizetype fim = conteudo.indexOf('\n');
            // The port line is replaced; a file without one keeps all of its lines after it.
            if (conteudo.startsWith("[PORTA]"))
                resto = fim < 0 ? QByteArray() : conteudo.mid(fim + 1);
            else if (!conteudo.isEmpty())
                resto = conteudo;
        }
    }
    QByteArray bytes = (kPrefixo + Porta).toLocal8Bit();
    if (!resto.isEmpty())
        bytes += "\r\n" + resto;
    // Written whole or not at all: a full disk leaves the station's port file as it was.
    platform::WriteFileReplacing(caminho, bytes);
}

TF_PortaImpressao::TF_PortaImpressao(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_PortaImpressao")) {
    SetCaption(QStringLiteral("Porta Impressão"));
    resize(360, 150);
    b_OK = AddButton(QStringLiteral("b_OK"), QStringLiteral("&OK"),
                     QStringLiteral("Confirma a Porta de Impressão"));
    Click(b_OK, [this] { b_OKClick(); });
    cmbPorta = new QComboBox(ClientArea());
    cmbPorta->setObjectName(QStringLiteral("cmbPorta"));
    cmbPorta->setEditable(true);
    for (const char* porta : kPortas)
        cmbPorta->addItem(QString::fromLatin1(porta));
    // Adding items selects the first one; clearing that keeps an untouched form from storing PRN.
    cmbPorta->setCurrentIndex(-1);
    auto* form = new QFormLayout;
    form->addRow(new QLabel(QStringLiteral("Porta"), ClientArea()), cmbPorta);
    ClientLayout()->addLayout(form);
    ClientLayout()->addStretch();
}

void TF_PortaImpressao::FormShow() {
    if (QFile::exists(ArquivoPortaImpressao()))
        cmbPorta->setCurrentText(LePortaImpressao());
}

void TF_PortaImpressao::b_OKClick() {
    const QString porta = cmbPorta->currentText();
    if (porta.isEmpty()) {
        platform::MessageDlg(QStringLiteral("A porta de impressão não foi selecionada!"),
                             platform::MsgDlgType::Error, platform::mbOK);
        return;
    }
    // If writing fails, the exception skips Close and the form stays open with the choice still in
    // it.
    GravaPortaImpressao(porta);
    Close();
}

} // namespace plant
