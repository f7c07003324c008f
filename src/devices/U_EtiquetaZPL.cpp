/*
 * Turns label templates stored in the database into ZPL text and sends that text to a printer.
 * ImprimeLayoutZPL settles the resolution, loads the layout, binds the caller's parameters to the
 * data query and then works row by row: PreencheTemplateZPL fills the template and
 * EnviaTextoImpressora sends the result as a raw job, through the text channel or to a device. The
 * layout, template and parameter checks come before the first row is sent. Rows go out one at a
 * time, so a port failure on the third row leaves two labels already sent and recorded.
 */
#include "devices/U_EtiquetaZPL.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "platform/base/Encoding.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/data/Query.h"

#include <QHash>

namespace plant {

namespace {

// The template column of each printer resolution, with the name its message gives it.
struct ResolucaoZPL {
    const char* resolucao;
    // Must also stand in the SELECT list of ImprimeLayoutZPL, which reads the template by this
    // name.
    const char* coluna;
    // Holds an accented letter, so it is converted with fromUtf8, unlike the two plain ASCII
    // fields.
    const char* nomeCampo;
};
constexpr ResolucaoZPL kResolucoes[] = {
    {"1", "LAYOUT_ETIQUETA", "Código ZPL 203 dpi"},
    {"2", "LAYOUT_ETIQUETA_300dpi", "Código ZPL 300 dpi"},
    {"3", "LAYOUT_ETIQUETA_600dpi", "Código ZPL 600 dpi"},
};

// Because it never returns, checks need no else branch: ImprimeLayoutZPL dereferences escolhida
// right after its null test.
[[noreturn]] void Falha(const QString& texto) {
    throw platform::Exception(texto);
}

QString ResolucaoEstacao() {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT RESOLUCAO_IMPRESSORA_ZEBRA FROM vorka_pcp.parametro_balanca
WHERE codigo_empresa = :codigo_empresa AND estacao = :estacao)"));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(EmpresaAtual().toLongLong());
    q.ParamByName(QStringLiteral("estacao")).SetAsString(NomeTerminal());
    q.Open();
    // Only a station without a row falls back to "1". A stored value is returned as it is, and
    // ImprimeLayoutZPL refuses it when kResolucoes does not list it.
    return q.IsEmpty() ? QStringLiteral("1") : q.Fields(0).AsString();
}

} // namespace

int TParametrosEtiquetaList::Add(std::unique_ptr<TParametrosEtiqueta> Value) {
    items_.push_back(std::move(Value));
    return Count() - 1;
}

// The pointer stays owned by the list. It survives later calls of Add, because the vector moves
// its unique_ptrs and not the entries themselves.
PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString& ParamName) const {
    for (const auto& item : items_)
        if (item->nome.compare(ParamName, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

QString TextoIdLayout(double IdLayout) {
    return platform::FloatToStr(IdLayout);
}

QString NeutralizaValorZPL(const QString& valor) {
    QString result = valor;
    // Replaces one character by one, so the length is kept: "10^FS" becomes "10 FS" and can no
    // longer end the label field early.
    for (QChar& c : result)
        if (c == u'^' || c == u'~' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    return result;
}

// One pass over the template: a placeholder whose label a column has (without regard to case)
// takes that column's value, provided the template holds the placeholder of that column in its
// exact case somewhere; filled values are never scanned again.
QString PreencheTemplateZPL(const QString& modelo, const std::vector<std::pair<QString, QString>>& colunas) {
    static const QString abre = QStringLiteral("<<");
    static const QString fecha = QStringLiteral(">>");
    static const QString prefixoUnicode = QStringLiteral("UNICODE ");
    struct Marcador {
        qsizetype inicio;
        qsizetype fim; // after ">>"
        QStringView rotulo;
    };
    std::vector<Marcador> marcadores;
    // Each search resumes after the last ">>", so markers never overlap: in "A<<X>>B" the marker
    // runs from 1 to 6 with label "X". A "<<" without a closing ">>" ends the scan and stays in
    // the text as written. The labels are views into modelo, which must outlive marcadores.
    for (qsizetype i = modelo.indexOf(abre); i >= 0; i = modelo.indexOf(abre, i)) {
        const qsizetype f = modelo.indexOf(fecha, i + 2);
        if (f < 0)
            break;
        marcadores.push_back({i, f + 2, QStringView(modelo).mid(i + 2, f - i - 2)});
        i = f + 2;
    }
    if (marcadores.empty())
        return modelo;
    const auto presente = [&](QStringView rotulo) {
        for (const Marcador& m : marcadores)
            if (m.rotulo == rotulo)
                return true;
        return false;
    };
    // Upper-cased placeholder label -> its text (first column that has it in exact case).
    QHash<QString, QString> valores;
    // With a column PESO, a template holding "<<PESO>>" and "<<peso>>" gets both filled, while one
    // holding only "<<peso>>" keeps it as written. The contains test lets the first of two columns
    // with the same label win.
    for (const auto& [rotulo, valor] : colunas) {
        if (presente(rotulo) && !valores.contains(rotulo.toUpper()))
            valores.insert(rotulo.toUpper(), NeutralizaValorZPL(valor));
        // The same column can also serve a "UNICODE " marker. Decoding comes before
        // NeutralizaValorZPL because a "^" or control character written in hexadecimal shows up
        // only once decoded.
        const QString unicode = prefixoUnicode + rotulo;
        if (presente(unicode) && !valores.contains(unicode.toUpper()))
            valores.insert(unicode.toUpper(), NeutralizaValorZPL(HexParaTexto(valor.toLatin1())));
    }
    QString texto;
    texto.reserve(modelo.size() + modelo.size() / 2);
    qsizetype copiado = 0;
    for (const Marcador& m : marcadores) {
        const auto it = valores.constFind(m.rotulo.toString().toUpper());
        // A marker without a value leaves copiado where it is, so its own text is copied along
        // with the next stretch of the template.
        if (it == valores.constEnd())
            continue;
        texto += QStringView(modelo).mid(copiado, m.inicio - copiado);
        texto += *it;
        copiado = m.fim;
    }
    texto += QStringView(modelo).mid(copiado);
    return texto;
}

void ImprimeLayoutZPL(const TParametrosEtiquetaList& Lista, const QString& Porta, const QString& SqlFixa,
                      double IdLayout, const QString& Resolucao, const std::function<void()>& AntesDeEnviar) {
    const QString id = TextoIdLayout(IdLayout);
    // The station's setting is queried only when the caller gives no resolution.
    const QString resolucao = Resolucao.isEmpty() ? ResolucaoEstacao() : Resolucao;

    platform::Query layout(kDataBase);
    layout.SQL().SetText(
        QStringLiteral(R"(SELECT SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300dpi, LAYOUT_ETIQUETA_600dpi
FROM VORKA_VEN.LAYOUT_EXP
WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP AND NOVO_LAYOUT = 1)"));
    layout.ParamByName(QStringLiteral("ID_LAYOUT_EXP")).SetAsFloat(IdLayout);
    layout.Open();
    if (layout.IsEmpty())
        Falha(QStringLiteral("Layout Etiqueta (") + id +
              QStringLiteral(") não localizado. Por favor verifique."));
    // Checked even when SqlFixa will replace this SQL, so a layout with an empty SQL field is
    // refused in both cases.
    if (platform::Trim(layout.FieldByName(QStringLiteral("SQL")).AsString()).isEmpty())
        Falha(QStringLiteral("O campo Comando SQL do Layout Etiqueta (") + id +
              QStringLiteral(") está vazio. Por favor verifique."));
    const ResolucaoZPL* escolhida = nullptr;
    for (const ResolucaoZPL& r : kResolucoes)
        if (resolucao == QLatin1String(r.resolucao))
            escolhida = &r;
    if (!escolhida)
        Falha(QStringLiteral("Resolução da impressora (") + resolucao +
              QStringLiteral(") não prevista para o Layout Etiqueta (") + id +
              QStringLiteral("). Etiqueta não impressa. Por favor verifique."));
    const QString modelo = layout.FieldByName(QString::fromLatin1(escolhida->coluna)).AsString();
    if (platform::Trim(modelo).isEmpty())
        Falha(QStringLiteral("O campo ") + QString::fromUtf8(escolhida->nomeCampo) +
              QStringLiteral(" do Layout Etiqueta (") + id +
              QStringLiteral(") está vazio. Por favor verifique."));

    platform::Query dados(kDataBase);
    dados.SQL().Add(SqlFixa.isEmpty() ? layout.FieldByName(QStringLiteral("SQL")).AsString() : SqlFixa);
    // A first pass over all names, so that a missing parameter is reported before anything is
    // bound and the next loop can use entrada without a null test.
    for (platform::Param& param : dados.Params())
        if (!Lista.GetParam(param.Name()))
            Falha(QStringLiteral("Parâmetro (") + param.Name() +
                  QStringLiteral(") informado no SQL do Layout de Etiqueta (") + id +
                  QStringLiteral(") não previsto na Rotina de Impressão"));
    for (platform::Param& param : dados.Params()) {
        const PParametrosEtiqueta entrada = Lista.GetParam(param.Name());
        // A value that does not fit its type is reported with the parameter's name, value and type
        // number, in place of the original message.
        try {
            param.SetTypedValue(entrada->tipoDados, entrada->valor);
        } catch (const platform::Exception&) {
            Falha(QStringLiteral("Atenção Problemas no parâmetro ") + param.Name() +
                  QStringLiteral(" com valor ") + entrada->valor.toString() +
                  QStringLiteral(" e tipo de dados ") +
                  QString::number(static_cast<int>(entrada->tipoDados)));
        }
    }
    dados.Open();
    if (dados.IsEmpty())
        Falha(QStringLiteral("O SQL do Layout Etiqueta (") + id +
              QStringLiteral(") não retornou dados. Etiqueta não impressa."));
    for (dados.First(); !dados.Eof(); dados.Next()) {
        std::vector<std::pair<QString, QString>> colunas;
        colunas.reserve(static_cast<size_t>(dados.FieldCount()));
        for (int i = 0; i < dados.FieldCount(); ++i)
            colunas.emplace_back(dados.Fields(i).FieldName(), dados.Fields(i).AsString());
        const QString texto = PreencheTemplateZPL(modelo, colunas);
        // Runs once per row, after the text is ready and before it is sent; an exception from it
        // stops that row and the ones after it.
        if (AntesDeEnviar)
            AntesDeEnviar();
        EnviaTextoImpressora(texto, Porta);
        // Reached only when the send did not throw, so a row that failed at the port is not
        // recorded.
        RegistraUsoLayout(kDataBase, IdLayout);
    }
}

RawJobResult ImprimeRawSpooler(const QString& NomeImpressora, const QString& Texto) {
    return printSink().RawJob(NomeImpressora, QString::fromLatin1(kSpoolerDocumentName),
                              platform::ToUtf8(Texto));
}

void EnviaTextoImpressora(const QString& Texto, const QString& Porta, CaminhoEnvio caminho) {
    if (platform::Trim(Texto).isEmpty())
        return;
    const QString falha = QStringLiteral("Problemas ao abrir conexão com a porta ") + Porta +
                          QStringLiteral(" da impressora !");
    try {
        RawJobResult job;
        // "GENERIC" matches in any case, but "TSPRN" and "PRN" must be upper case: "prn" falls
        // through to the device branch. Only the raw jobs assign job; the other two branches leave
        // it in its initial state, which must count as ok.
        if (Porta.compare(QLatin1String("GENERIC"), Qt::CaseInsensitive) == 0)
            job = ImprimeRawSpooler(QStringLiteral("Generic"), Texto);
        else if (Porta == QLatin1String("TSPRN") ||
                 (Porta == QLatin1String("PRN") && caminho == CaminhoEnvio::TextoFixo))
            printSink().TextChannel(Texto + QStringLiteral("\r\n"));
        else if (Porta == QLatin1String("PRN"))
            job = ImprimeRawSpooler(QString(), Texto);
        else
            printSink().WriteDevice(LabelDevicePath(Porta), platform::ToUtf8(Texto + QStringLiteral("\r\n")));
        if (!job.ok)
            Falha(falha);
    } catch (const platform::Exception&) {
        // Also catches the Falha raised just above, which carries the same text, so the caller
        // sees one message for each platform::Exception.
        Falha(falha);
    }
}

} // namespace plant
