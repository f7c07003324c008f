// The fixed-width print path: the layout's records and fields turned into one select around
// its data query, written as text lines into a label file and sent to the port or the spooler.
#include "core/U_VORKA.h"
#include "devices/GeraEtiquetaTextos.h"
#include "devices/LabelPorts.h"
#include "devices/U_EtiquetaZPL.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "platform/base/Encoding.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace plant {

namespace {

using platform::FieldType;

// Together with the wait below, this bounds the search for a free file name. The first rename is
// tried at once and each later one waits first, so ten renames cost nine waits of 110 ms, about
// 990 ms, before the print gives up.
constexpr int MaxRenomeacoes = 10;
constexpr int EsperaRenomeacaoMs = 110;
constexpr int FonteMensagemPorta = 20;
constexpr int FonteMensagemSpooler = 9;

using Valor = ValorCampoLayout;

// One expression of a layout field: fixed width or not, the value kind, trimmed or not, and
// its pieces with %C the content, %QC and %QF content and format as SQL literals, %T the
// width, %R the record order and %S the suffix of a Unicode field.
struct ExpressaoCampo {
    // The first three members form the key that ExpressaoCampoLayout searches by; modelo is the
    // text it fills in.
    bool fixo;
    Valor valor;
    bool eliminaEspaco;
    const char* modelo;
};

// The rows cover both widths, the four value kinds and trimming on or off, so 2 x 4 x 2 = 16
// combinations with one row each. Fixed rows without trimming pad with RPAD to %T. Fixed rows with
// trimming leave %T out, so the layout's width has no effect there. The NLS argument makes the
// comma the decimal mark and the point the group mark whatever the session settings are; its
// quotes are doubled because it sits inside an SQL literal.
constexpr ExpressaoCampo kExpressoes[] = {
    {true, Valor::Constante, false, " RPAD(%QC, %T) AS X%R"},
    {true, Valor::Constante, true, " TRIM(%QC) AS X%R"},
    {true, Valor::Numero, false,
     " RPAD(TRIM(TO_CHAR(\"%C\", %QF, 'NLS_NUMERIC_CHARACTERS='',.''')), %T) AS X%R%S"},
    {true, Valor::Numero, true, " TRIM(TO_CHAR(\"%C\", %QF, 'NLS_NUMERIC_CHARACTERS='',.''')) AS X%R%S"},
    {true, Valor::Data, false, " RPAD(TO_CHAR(\"%C\" , %QF), %T) AS X%R%S"},
    {true, Valor::Data, true, " TRIM(TO_CHAR(\"%C\" , %QF)) AS X%R%S"},
    {true, Valor::Texto, false, " RPAD(\"%C\", %T) AS X%R%S"},
    {true, Valor::Texto, true, " TRIM(\"%C\") AS X%R%S"},
    {false, Valor::Constante, false, "%QC AS X%R"},
    {false, Valor::Constante, true, " TRIM(%QC) AS X%R"},
    {false, Valor::Numero, false, " TO_CHAR(\"%C\", %QF, 'NLS_NUMERIC_CHARACTERS='',.''') AS X%R%S"},
    {false, Valor::Numero, true, " TRIM( TO_CHAR(\"%C\", %QF, 'NLS_NUMERIC_CHARACTERS='',.''')) AS X%R%S"},
    {false, Valor::Data, false, " TO_CHAR(\"%C\" , %QF) AS X%R%S"},
    {false, Valor::Data, true, " TRIM( TO_CHAR(\"%C\" , %QF)) AS X%R%S"},
    {false, Valor::Texto, false, " \"%C\" AS X%R%S"},
    {false, Valor::Texto, true, " TRIM(\"%C\") AS X%R%S"},
};

// Doubling the inner quotes keeps the text one SQL literal: D'AGUA becomes 'D''AGUA'. Constants
// and format masks go into the select this way, because they are part of its text and not bound
// parameters.
QString Literal(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// A label file name part: the box number reduced to letters and digits.
QString ParteNome(const QString& numeroCaixa) {
    QString result;
    // Characters that have a meaning in a path, and accented letters, are dropped: 12/34-A gives
    // 1234A. Two different box numbers can therefore reduce to the same part, and an empty number
    // gives an empty part; the claim loop in ImprimeLayoutTexto tells such files apart.
    for (const QChar c : numeroCaixa)
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            result += c;
    return result;
}

// A platform exception already carries its message as a QString; for other exceptions the bytes of
// what() are decoded with the local 8-bit code page.
QString TextoErro(const std::exception& e) {
    const auto* erro = dynamic_cast<const platform::Exception*>(&e);
    return erro ? erro->message() : QString::fromLocal8Bit(e.what());
}

// Ties a parameter name that a layout's SQL may use to the type it is bound with and the way its
// value is read from the label job.
struct ParametroTexto {
    const char* nome;
    FieldType tipo;
    // Takes the job as an argument instead of capturing it, so one static table can serve every
    // label and the value is read at the moment of printing.
    std::function<QVariant(TGeraEtiquetaTesteira&)> valor;
};

} // namespace

// The expression of one field row of the layout (empty when a value field's column has a type
// no expression takes); a kind "U" field switches the label to direct mode.
QString MontaCampoLayout(const platform::Query& campos, const platform::Query& dados, bool& direto) {
    const QString tipo = campos.FieldByName(QStringLiteral("TIPO")).AsString();
    const QString conteudo = campos.FieldByName(QStringLiteral("CONTEUDO")).AsString();
    const bool unicode = tipo == QLatin1String("U");
    // Set and never cleared here, so a single such field puts the whole label in direct mode,
    // including the fields before and after it.
    if (unicode)
        direto = true;
    // Types other than V and U keep this kind, so their content is printed as literal text and
    // needs no matching column in the data query.
    Valor valor = Valor::Constante;
    if (tipo == QLatin1String("V") || unicode) {
        // The kind comes from the column's real type in the data query, which is why
        // ImprimeLayoutTexto opens that query before it builds the expressions. A misspelt column
        // stops the label here with its name, before the combined select is sent to the database.
        const platform::Field* coluna = dados.FindField(conteudo);
        if (!coluna)
            throw platform::Exception(QStringLiteral("Field '%1' not found").arg(conteudo));
        switch (coluna->DataType()) {
        case FieldType::ftSmallint:
        case FieldType::ftInteger:
        case FieldType::ftWord:
        case FieldType::ftFloat:
        case FieldType::ftCurrency:
        case FieldType::ftBCD:
            valor = Valor::Numero;
            break;
        case FieldType::ftDate:
        case FieldType::ftTime:
        case FieldType::ftDateTime:
            valor = Valor::Data;
            break;
        case FieldType::ftString:
        case FieldType::ftMemo:
            valor = Valor::Texto;
            break;
        default:
            return {};
        }
    }
    // FIXO belongs to the record and so is the same for all its fields, while trimming, format and
    // width are set field by field.
    return ExpressaoCampoLayout({campos.FieldByName(QStringLiteral("FIXO")).AsInteger() == 1, valor,
                                 campos.FieldByName(QStringLiteral("ELIMINA_ESPACO_VAZIO")).AsInteger() == 1,
                                 unicode, conteudo, campos.FieldByName(QStringLiteral("FORMATO")).AsString(),
                                 campos.FieldByName(QStringLiteral("TAMANHO")).AsString(),
                                 campos.FieldByName(QStringLiteral("ordem_registro")).AsString()});
}

// Finds the row whose three key members match and fills in its pieces. For a fixed, untrimmed
// number with content PESO, format 990D00, width 10 and record order 2, the result is
// RPAD(TRIM(TO_CHAR("PESO", '990D00', ...)), 10) AS X2. A value of 12.5 then prints as 12,50
// followed by five blanks. The inner TRIM removes the blank that TO_CHAR keeps for the sign, which
// would otherwise shift the padded text.
QString ExpressaoCampoLayout(const CampoLayout& campo) {
    for (const ExpressaoCampo& e : kExpressoes) {
        if (e.fixo != campo.fixo || e.valor != campo.valor || e.eliminaEspaco != campo.eliminaEspaco)
            continue;
        QString texto = QString::fromLatin1(e.modelo);
        texto.replace(QStringLiteral("%QC"), Literal(campo.conteudo));
        texto.replace(QStringLiteral("%QF"), Literal(campo.formato));
        // Here the content stands raw between double quotes as a column name. Oracle matches a
        // quoted name letter by letter, case included, so CONTEUDO must be spelt exactly as the
        // data query returns the column.
        texto.replace(QStringLiteral("%C"), campo.conteudo);
        texto.replace(QStringLiteral("%T"), campo.tamanho);
        // The alias carries the record order, so fields of one record share it; the writer in
        // ImprimeLayoutTexto relies on this to know which columns belong on one line.
        texto.replace(QStringLiteral("%R"), campo.ordemRegistro);
        // The suffix becomes part of the column name, and it is how the direct print recognises,
        // column by column, the values it must pass through HexParaTexto.
        texto.replace(QStringLiteral("%S"), campo.unicode ? QStringLiteral("UNICODE") : QString());
        return texto;
    }
    return {};
}

// Wraps the data query as a subselect, so the expressions refer to its result columns and the row
// count stays that of the data query. Two expressions give SELECT e1, e2 FROM (data). With no
// expression a NULL column is selected instead, which keeps the statement valid and still lets the
// caller see whether the data query found rows.
QString TextoLinhasLayout(const QStringList& expressoes, const QString& dados) {
    if (expressoes.isEmpty())
        return QStringLiteral("SELECT NULL LINHA FROM (") + dados + u')';
    return QStringLiteral("SELECT ") + expressoes.join(QStringLiteral(", \r")) + QStringLiteral("   FROM (") +
           dados + u')';
}

// Goes through the known names and binds those that the SQL really uses, so a layout may take any
// subset of them. A parameter whose name is not in the table is left untouched. The query must
// already hold its SQL, because its parameters come from there, and must not be open yet.
void TGeraEtiquetaTesteira::AplicaParametrosTexto(platform::Query& dados) {
    static const std::vector<ParametroTexto> tabela = {
        {"ID_LOTE_ENTRADA", FieldType::ftFloat, [](auto& j) { return j.etiqueta.idLoteEntrada; }},
        {"NUMERO_CAIXA", FieldType::ftString, [](auto& j) { return QVariant(j.etiqueta.numeroCaixa); }},
        {"ID_IDIOMA", FieldType::ftFloat, [](auto& j) { return j.etiqueta.idIdioma; }},
        {"MAQUINA", FieldType::ftString,
         [](auto&) {
             return BuscaValor(QStringLiteral("VORKA_PCP.PARAMETRO_BALANCA"),
                               QStringLiteral("ID_PARAMETRO_BALANCA"), QStringLiteral("upper(ESTACAO)"),
                               QString(), NomeTerminal().toUpper());
         }},
        {"DATA_IMPRESSA", FieldType::ftDateTime, [](auto& j) { return QVariant(j.etiqueta.dataImpressa); }},
        {"DATA_PRODUCAO", FieldType::ftDateTime, [](auto& j) { return QVariant(j.etiqueta.dataProducao); }},
        {"PESO", FieldType::ftFloat,
         [](auto& j) { return QVariant(static_cast<double>(j.etiqueta.pesoLiquido)); }},
        {"NUMERO_LOTE", FieldType::ftFloat, [](auto& j) { return QVariant(j.etiqueta.numeroLote); }},
        {"DATA_VALIDADE", FieldType::ftDateTime,
         [](auto& j) { return QVariant(platform::DateOf(j.etiqueta.dataValidade)); }},
        {"QUANTIDADE", FieldType::ftFloat, [](auto& j) { return QVariant(j.etiqueta.qtdPC); }},
        {"CODIGO_PRODUTO", FieldType::ftString, [](auto& j) { return QVariant(j.etiqueta.codigoProduto); }},
        {"TARA_CAIXA", FieldType::ftFloat,
         [](auto& j) { return QVariant(static_cast<double>(j.etiqueta.taraCaixa)); }},
        {"TARA_EMBALAGEM", FieldType::ftFloat,
         [](auto& j) { return QVariant(static_cast<double>(j.etiqueta.taraEmbalagem)); }},
        {"PESO_BRUTO", FieldType::ftFloat,
         [](auto& j) { return QVariant(static_cast<double>(j.etiqueta.pesoBruto)); }},
        {"PESO_LIQUIDO", FieldType::ftFloat,
         [](auto& j) { return QVariant(static_cast<double>(j.etiqueta.pesoLiquido)); }},
        {"SEQUENCIAL_PRODUTO", FieldType::ftFloat,
         [](auto& j) { return QVariant(j.etiqueta.sequencialProduto); }},
        {"CODIGO_EMPRESA", FieldType::ftFloat, [](auto& j) { return j.EmpresaDaLinha(); }},
        {"EMPRESA", FieldType::ftFloat, [](auto& j) { return j.EmpresaDaLinha(); }},
        {"CLIENTE", FieldType::ftFloat, [](auto& j) { return j.etiqueta.codigoCliente; }},
        {"CODIGO_FABRICA", FieldType::ftString,
         [](auto& j) { return QVariant(j.etiqueta.codigoFabricaCodBar); }},
        {"PRODUTO_SIMILAR", FieldType::ftString,
         [](auto& j) { return QVariant(j.etiqueta.codigoProdutoSimilar.toString()); }},
        {"SEQUENCIAL_PRODUTO_SIMILAR", FieldType::ftFloat,
         [](auto& j) { return j.etiqueta.sequencialProdutoSimilar; }},
        {"ID_CARCACA_PESAGEM", FieldType::ftFloat, [](auto& j) { return j.etiqueta.idCarcacaPesagem; }},
        {"CRACHA", FieldType::ftString, [](auto& j) { return QVariant(j.etiqueta.cracha); }},
        {"DATA_ABATE", FieldType::ftDateTime, [](auto& j) { return j.etiqueta.dataAbate; }},
        {"EMPRESA_CONECTADA", FieldType::ftFloat, [](auto&) { return EmpresaAtual(); }},
        {"ID_PALLET", FieldType::ftFloat, [](auto& j) { return j.etiqueta.idPallet; }},
        {"ID_GANCHEIRA", FieldType::ftFloat, [](auto& j) { return j.etiqueta.idGancheira; }},
        {"BANDA", FieldType::ftInteger, [](auto& j) { return QVariant(j.etiqueta.banda); }},
    };
    for (const ParametroTexto& p : tabela) {
        // Looking for the parameter before the value is computed matters for MAQUINA, whose value
        // costs a database lookup by terminal name; layouts without it skip that lookup.
        platform::Param* param = dados.Params().FindParam(QString::fromLatin1(p.nome));
        if (!param)
            continue;
        QVariant valor = p.valor(*this);
        // When EmpresaDaLinha gives nothing, or just blanks, the label's own company is used, so
        // the layout is not run with an empty company filter.
        if ((qstrcmp(p.nome, "CODIGO_EMPRESA") == 0 || qstrcmp(p.nome, "EMPRESA") == 0) &&
            platform::Trim(valor.toString()).isEmpty())
            valor = etiqueta.codigoEmpresa;
        // The type comes from the table and not from the value, so a parameter keeps its declared
        // type even when its value is null.
        param->SetTypedValue(p.tipo, valor);
    }
}

// Prints one label and returns whether it went out. The steps are: claim a file, run the data
// query, build the select from the layout's fields, then write its rows to the file, or collect
// them as one text in direct mode. The file is sent after the try block, while direct text is sent
// inside it. Failures end in CancelaEtiqueta with a code in front: 02 for no rows, 03 for an
// exception and 04 for a failed send of the file.
bool TGeraEtiquetaTesteira::ImprimeLayoutTexto(platform::Query& layout) {
    const double idLayout = layout.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsFloat();
    const QString idTexto = TextoIdLayout(idLayout);
    bool resultado = false;
    // Three separate states: resultado is the return value, direto is set by MontaCampoLayout, and
    // arquivoPronto means a complete file is waiting to be sent.
    bool direto = false;
    bool arquivoPronto = false;
    QString arquivo;
    QFile saida;
    QString textoDireto;
    try {
        const QString pasta = platform::tempFolder().Path() + QStringLiteral("VORKA/");
        QDir().mkpath(pasta);
        const QString base = pasta + QStringLiteral("etiqueta_") + ParteNome(etiqueta.numeroCaixa);
        // The name is claimed by creating the file, so a job of this or another process that
        // prints the same box at the same moment never shares or removes this label's file.
        saida.setFileName(base);
        for (int renomeacoes = 0; !saida.open(QIODevice::WriteOnly | QIODevice::NewOnly); ++renomeacoes) {
            // If the open failed and no such file exists, the cause is not a name already taken,
            // for instance a folder that cannot be written to. Another name would not help, so the
            // loop ends at once instead of using up its retries.
            if (!QFile::exists(saida.fileName()) || renomeacoes >= MaxRenomeacoes)
                throw platform::Exception(QStringLiteral("O arquivo de impressão ") + saida.fileName() +
                                          QStringLiteral(" não pode ser criado."));
            if (renomeacoes > 0)
                QThread::msleep(EsperaRenomeacaoMs); // the next name needs the clock's next second
            // Each new name is built from base and not from the previous name, so time stamps do
            // not pile up. In this format mm is the month and nn the minutes.
            saida.setFileName(
                base + platform::FormatDateTime(QStringLiteral("ddmmyy_hh_nn_ss"), platform::clock().Now()));
        }
        // Set once the open has succeeded. A non-empty arquivo therefore means this label owns the
        // file, and the catch block deletes by that rule; when the claim itself fails, another
        // job's file stays in place.
        arquivo = saida.fileName();
        if (layout.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) {
            const QString inativo = QStringLiteral("O Layout Informado(") + idTexto +
                                    QStringLiteral(") encontra-se inativo! Por favor, verifique!");
            // The throw then leads to the catch block, which removes the claimed file, cancels the
            // label under code 03 and shows its own message after this one.
            ExibeMensagemSincronizada(inativo, 20, true);
            throw platform::Exception(inativo);
        }
        platform::Query dados(dataBaseNameThread);
        // A query set on the label takes precedence over the layout's SQL; a value of blanks alone
        // counts as not set.
        dados.SQL().Add(platform::Trim(etiqueta.sqlFixaImpressao).isEmpty()
                            ? layout.FieldByName(QStringLiteral("SQL")).AsString()
                            : etiqueta.sqlFixaImpressao);
        AplicaParametrosTexto(dados);
        // Opened for its column types, which MontaCampoLayout needs. The printed values come from
        // linhas, which runs the same query again inside the combined select.
        dados.Open();

        platform::Query campos(dataBaseNameThread);
        campos.SQL().Add(QStringLiteral("/*PRG #8214*/"));
        campos.SQL().Add(QStringLiteral(
            "SELECT R.ORDEM ordem_registro, C.ID_LAYOUT_EXP_CAMPO, C.ID_LAYOUT_EXP_REGISTRO, C.ORDEM,"));
        campos.SQL().Add(QStringLiteral(
            "       C.TIPO, C.FORMATO, C.TAMANHO, C.CONTEUDO, C.NOME, C.ELIMINA_ESPACO_VAZIO, R.FIXO"));
        campos.SQL().Add(
            QStringLiteral("  FROM VORKA_VEN.LAYOUT_EXP_REGISTRO R, VORKA_VEN.LAYOUT_EXP_CAMPO C"));
        campos.SQL().Add(QStringLiteral(" WHERE C.ID_LAYOUT_EXP_REGISTRO = R.ID_LAYOUT_EXP_REGISTRO"));
        campos.SQL().Add(QStringLiteral("   AND R.id_layout_exp = :id_layout_exp"));
        // Record order first, then field order: the columns of one record must stand side by side,
        // because the writer starts a new line whenever the record part of the column name
        // changes.
        campos.SQL().Add(QStringLiteral(" ORDER BY R.ORDEM, C.ORDEM"));
        campos.ParamByName(QStringLiteral("id_layout_exp")).SetAsFloat(idLayout);
        campos.Open();
        QStringList expressoes;
        // A field whose column has an unsupported type gives an empty expression and is left out,
        // since an empty entry would leave a stray comma in the select.
        for (campos.First(); !campos.Eof(); campos.Next())
            if (const QString expressao = MontaCampoLayout(campos, dados, direto); !expressao.isEmpty())
                expressoes << expressao;
        platform::Query linhas(dataBaseNameThread);
        linhas.SQL().Add(TextoLinhasLayout(expressoes, dados.Text()));
        // The wrapped text repeats the parameters of the data query, so they are copied over by
        // name with the values already bound. Calling AplicaParametrosTexto again would repeat its
        // lookups and could give different values.
        for (const platform::Param& p : dados.Params())
            if (platform::Param* alvo = linhas.Params().FindParam(p.Name()))
                *alvo = p;
        linhas.Open();
        // No rows means there is nothing to print. The message lists each bound parameter with its
        // value, so the reason can be traced; resultado stays false.
        if (linhas.IsEmpty()) {
            QString mensagem = QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (") +
                               idTexto + QStringLiteral(") ! Parametros: ");
            for (const platform::Param& p : dados.Params())
                mensagem += p.Name() + QStringLiteral(" = ") + p.AsString() + u'\r';
            mensagem += QStringLiteral("Total parametros: ") + QString::number(dados.ParamCount());
            saida.close();
            saida.remove();
            // Gives up ownership once the file is gone, so that an exception in the calls below
            // cannot make the catch block delete a file another job has since created under this
            // name.
            arquivo.clear();
            CancelaEtiqueta(QStringLiteral("02-") + mensagem);
            ExibeMensagemSincronizada(mensagem, 20, true);
        } else {
            for (linhas.First(); !linhas.Eof(); linhas.Next()) {
                QString pendente;
                // Starting with the first column's own key keeps the first comparison from writing
                // an empty line at the top.
                QString chave = linhas.Fields(0).FieldName().section(u'_', 0, 0);
                for (int i = 0; i < linhas.FieldCount(); ++i) {
                    const platform::Field& coluna = linhas.Fields(i);
                    // Direct text joins all columns of all rows with nothing between them, so any
                    // line break the printer needs must come from the fields themselves.
                    if (direto) {
                        textoDireto += coluna.FieldName().contains(QLatin1String("UNICODE"))
                                           ? HexParaTexto(coluna.AsString().toLatin1())
                                           : coluna.AsString();
                        continue;
                    }
                    // The part before the first underscore is the record key. With columns X1,
                    // X1_1 and X2 holding AB, CD and EF, the first two share the key X1 and are
                    // joined, and X2 closes that line, so the file gets ABCD and then EF.
                    const QString chaveColuna = coluna.FieldName().section(u'_', 0, 0);
                    if (chaveColuna != chave) {
                        saida.write(platform::ToAnsi(platform::Trim(pendente) + QStringLiteral("\r\n")));
                        pendente = coluna.AsString();
                    } else {
                        pendente += coluna.AsString();
                    }
                    chave = chaveColuna;
                }
                // Writes the last record of the row, which no key change follows. Trimming happens
                // here on the whole line, so padding between fields stays and padding at the
                // line's ends is dropped.
                if (!direto)
                    saida.write(platform::ToAnsi(platform::Trim(pendente) + QStringLiteral("\r\n")));
            }
            resultado = true;
            if (direto) {
                // Direct text never passes through the file, so the claimed file is removed before
                // the port is used.
                saida.close();
                saida.remove();
                arquivo.clear();
                QString falhaPorta;
                // The inner try holds a port failure back until the lock has gone out of scope, so
                // the message below is shown without keeping other labels away from the port.
                try {
                    const std::unique_lock<std::mutex> secao = SecaoPortaDireta();
                    EnviaTextoImpressora(textoDireto, etiqueta.portaImpressora, CaminhoEnvio::TextoFixo);
                } catch (const platform::Exception& erro) {
                    resultado = false;
                    falhaPorta = erro.message();
                }
                if (!falhaPorta.isEmpty())
                    ExibeMensagemSincronizada(falhaPorta, FonteMensagemPorta, true);
            } else {
                // Closing comes first because the file is reopened by name for sending. Just a
                // file without an error is marked ready.
                saida.close();
                if (saida.error() != QFileDevice::NoError)
                    resultado = false;
                else
                    arquivoPronto = true;
            }
        }
    } catch (const std::exception& erro) {
        // Takes in any failure from claiming the file to closing it. The layout's id and
        // description go into the text, because the error alone would not tell which layout has to
        // be corrected.
        const QString mensagem =
            QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r") + idTexto +
            QStringLiteral(" - ") + layout.FieldByName(QStringLiteral("DESCRICAO")).AsString() +
            QStringLiteral("!\r\r") + TextoErro(erro);
        if (!arquivo.isEmpty()) { // only a file this label created
            saida.close();
            QFile::remove(arquivo);
        }
        resultado = false;
        CancelaEtiqueta(QStringLiteral("03-") + mensagem);
        ExibeMensagemSincronizada(mensagem, 9, true);
    }
    // From here on the code runs after failures too, since the catch block does not return. An id
    // of zero means there is no layout to record.
    if (idLayout != 0)
        RegistraUsoLayout(dataBaseNameThread, idLayout);
    if (etiqueta.setaImpressaoClassificacaoFinalRastreabilidade && !platform::Trim(etiqueta.cracha).isEmpty())
        MarcaRegistroAbateImpresso();
    if (arquivoPronto) {
        bool enviado;
        // The two senders report in opposite ways: EnviaArquivoSpooler returns 0 on success and
        // EnviaArquivoPorta returns true on failure. Both tests turn that into enviado.
        if (etiqueta.usaSpoolImpressora) {
            enviado = EnviaArquivoSpooler(arquivo, QString()) == 0;
        } else {
            enviado = !EnviaArquivoPorta(arquivo, etiqueta.portaImpressora);
        }
        resultado = enviado;
        if (!enviado)
            CancelaEtiqueta(QStringLiteral("04-Falha na impressão"));
        // The file is temporary and is removed whether or not the send worked; a reprint writes a
        // new one.
        QFile::remove(arquivo);
    }
    return resultado;
}

// Sends a label file to a printer port and returns true on failure, the reverse of what the name
// suggests. The file is read before the port section is entered, so the lock covers the sending
// alone. The caller keeps ownership of the file and deletes it.
bool TGeraEtiquetaTesteira::EnviaArquivoPorta(const QString& Arquivo, const QString& Porta) {
    bool falha = false;
    // Setting falha and showing the message in one place keeps a reported problem from being
    // returned as success.
    const auto mensagem = [&](const QString& texto) {
        falha = true;
        ExibeMensagemSincronizada(texto, FonteMensagemPorta, true);
    };
    QFile arquivo(Arquivo);
    // A missing file counts as a failure but shows no message of its own; the caller still cancels
    // the label.
    if (!arquivo.exists())
        return true;
    if (!arquivo.open(QIODevice::ReadOnly)) {
        mensagem(QStringLiteral("Problemas ao acessar o arquivo de impressão \"") + Arquivo +
                 QStringLiteral("\"!"));
        return falha;
    }
    const QByteArray bytes = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError) {
        mensagem(QStringLiteral("Problemas ao ler o arquivo de impressão \"") + Arquivo +
                 QStringLiteral("\"!"));
        return falha;
    }
    arquivo.close();
    QString texto = platform::FromAnsi(bytes);
    // Joins all lines into one, and the port branches below add a single line end: AB and CD on
    // two lines leave as ABCD plus CR LF. The spooler path sends the file's bytes unchanged, so
    // the same layout can reach the printer differently there.
    texto.remove(u'\r');
    texto.remove(u'\n');
    // A file with nothing but line breaks has nothing to send and is not reported as a failure.
    if (texto.isEmpty())
        return falha;
    std::unique_lock<std::mutex> secao = SecaoPortaDireta();
    try {
        // This name is compared without regard to case, unlike the two below. A failed raw job
        // reports through its result, so it is turned into an exception to share the error
        // handling of the other branches.
        if (Porta.compare(QLatin1String("GENERIC"), Qt::CaseInsensitive) == 0) {
            if (!ImprimeRawSpooler(Porta, texto).ok)
                throw platform::EInOutError(QStringLiteral("raw"));
        } else if (Porta == QLatin1String("TSPRN") || Porta == QLatin1String("PRN")) {
            printSink().TextChannel(texto + QStringLiteral("\r\n"));
        } else {
            printSink().WriteDevice(LabelDevicePath(Porta), platform::ToAnsi(texto + QStringLiteral("\r\n")));
        }
    } catch (const platform::EInOutError& erro) {
        // The lock is released before any message is shown, so a waiting dialog does not block
        // other labels. Ownership is checked first because unlocking a unique_lock that owns
        // nothing throws.
        if (secao.owns_lock())
            secao.unlock();
        // The first word of the message names the step that failed, so a text such as write LPT1
        // is read as write. Other words, among them the raw thrown above, fall to the general
        // connection message.
        const QString passo = erro.message().section(u' ', 0, 0);
        if (passo == QLatin1String("open"))
            mensagem(QStringLiteral("Problemas ao abrir a porta ") + Porta +
                     QStringLiteral(" da impressora !"));
        else if (passo == QLatin1String("write"))
            mensagem(QStringLiteral("Problemas ao enviar dados para a impressora !"));
        else if (passo == QLatin1String("close"))
            mensagem(QStringLiteral("Problemas ao fechar a conexão com a impressora !"));
        else
            mensagem(QStringLiteral("Problemas ao abrir conexão com a porta ") + Porta +
                     QStringLiteral(" da impressora !"));
    } catch (const platform::Exception&) {
        if (secao.owns_lock())
            secao.unlock();
        mensagem(QStringLiteral("Problemas ao abrir conexão com a porta ") + Porta +
                 QStringLiteral(" da impressora !"));
    }
    return falha;
}

// Hands the file's bytes to the spooler as one raw job. Returns 0 on success and otherwise a
// non-zero code, after showing a message chosen by the step that failed.
int TGeraEtiquetaTesteira::EnviaArquivoSpooler(const QString& Arquivo, const QString& NomeImpressora) {
    QFile arquivo(Arquivo);
    QByteArray bytes;
    if (arquivo.open(QIODevice::ReadOnly))
        bytes = arquivo.readAll();
    const RawJobResult job =
        printSink().RawJob(NomeImpressora, QString::fromLatin1(kSpoolerDocumentName), bytes);
    if (job.ok)
        return 0;
    const QString codigo = QStringLiteral("\r\rCódigo Técnico do Erro => ") + QString::number(job.errorCode);
    QString mensagem;
    switch (job.failedStep) {
    case RawJobStep::OpenPrinter:
        mensagem = QStringLiteral(
            "Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou "
            "use impressão diretamente para porta da Impressora selecionando por exemplo a porta "
            "\"LPT1\"!");
        break;
    case RawJobStep::AddJob:
        mensagem = QStringLiteral("Problemas ao adicionar a impressão na fila de Impressão!") + codigo;
        break;
    case RawJobStep::TransferData:
        mensagem =
            QStringLiteral("Problemas ao transferir dados da impressão para fila de Impressão!") + codigo;
        break;
    case RawJobStep::Schedule:
        mensagem = QStringLiteral("Problemas ao escalonar impressão na fila de Impressão!") + codigo;
        break;
    }
    ExibeMensagemSincronizada(mensagem, FonteMensagemSpooler, true);
    // A failed job may carry error code 0, which the caller would read as success, so 1 is
    // returned in its place.
    return job.errorCode == 0 ? 1 : job.errorCode;
}

// Marks the slaughter record of this label as printed. Records match on the first four characters
// of cracha together with slaughter date and company, so 1234567 and 1234999 address the same
// ones.
void TGeraEtiquetaTesteira::MarcaRegistroAbateImpresso() {
    platform::Query q(dataBaseNameThread);
    const QString onde = QStringLiteral(" WHERE SUBSTR(CRACHA, 1, 4) = SUBSTR(:cracha, 1, 4)"
                                        " AND DATA_ABATE = :data_abate AND CODIGO_EMPRESA = :codigo_empresa");
    if (etiqueta.seta2ViaImpressa) {
        // A second copy is recorded just on records already marked as printed; a null IMPRIMIU
        // counts as 0 and so as not printed.
        q.SQL().Add(
            QStringLiteral(
                "UPDATE VORKA_PEC.REGISTRO_ABATE SET SEGUNDA_VIA = 1, USUARIO_SEGUNDA_VIA = TRIM(USER)") +
            onde + QStringLiteral(" AND NVL(IMPRIMIU, 0) = 1"));
    } else {
        q.SQL().Add(QStringLiteral("UPDATE VORKA_PEC.REGISTRO_ABATE SET IMPRIMIU = 1") + onde);
    }
    q.ParamByName(QStringLiteral("cracha")).SetAsString(etiqueta.cracha);
    q.ParamByName(QStringLiteral("data_abate")).SetTypedValue(FieldType::ftDateTime, etiqueta.dataAbate);
    q.ParamByName(QStringLiteral("codigo_empresa")).SetTypedValue(FieldType::ftFloat, etiqueta.codigoEmpresa);
    q.ExecSQL();
    // No row changed means there was no printed record to take a second copy, so this print is
    // recorded as the first one. With IMPRIMIU null, the first update touches 0 rows and this one
    // sets it to 1.
    if (etiqueta.seta2ViaImpressa && q.RowsAffected() == 0) {
        platform::Query u(dataBaseNameThread);
        u.SQL().Add(QStringLiteral("UPDATE VORKA_PEC.REGISTRO_ABATE SET IMPRIMIU = 1") + onde);
        u.ParamByName(QStringLiteral("cracha")).SetAsString(etiqueta.cracha);
        u.ParamByName(QStringLiteral("data_abate")).SetTypedValue(FieldType::ftDateTime, etiqueta.dataAbate);
        u.ParamByName(QStringLiteral("codigo_empresa"))
            .SetTypedValue(FieldType::ftFloat, etiqueta.codigoEmpresa);
        u.ExecSQL();
    }
}

} // namespace plant
