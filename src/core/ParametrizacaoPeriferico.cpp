/*
 * Reads a station's peripheral settings (scales, serial readers, ports) from the database into a
 * TParametrizacaoPeriferico. One table, columns, drives both halves: the query text is built from
 * the rows' sources, and the record is filled through the same rows' rules and members, so that a
 * new setting is one more row. CarregaParametrizacaoPeriferico resets the record, runs the query
 * and hands its first row on as a lookup by column name. Each value then passes through converted,
 * where a null result means that the field is kept, and Assign stores it by the member's type.
 */
#include "core/ParametrizacaoPeriferico.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Text.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

#include <QStringList>
#include <cmath>
#include <variant>

namespace plant {

namespace {

using P = TParametrizacaoPeriferico;
using Member = std::variant<bool P::*, int P::*, double P::*, QString P::*, std::int16_t P::*,
                            TParidadePeriferico P::*, TControleFluxo P::*, QVariant P::*>;

// Where a column comes from.
enum class Source {
    // P, PBI and B are the aliases that TextoConsultaParametrizacao gives to PARAMETRO_BALANCA,
    // PARAMETRO_BALANCA_ITEM and BALANCA; they must stay the same in both places.
    ItemOverStation, // NVL(PBI.x,P.x)
    ItemOverModel,   // NVL(PBI.x,B.x)
    Station,         // P.x
    Item,            // PBI.x
    Expression,      // the expression given
};

// How a column's value becomes the field's.
enum class Rule {
    // Text that is not a number gives 0 too.
    Integer,    // null gives 0
    Text,       // null gives the empty text
    Upper,      // text in upper case
    PortName,   // a port name in upper case ("com3" is "COM3"); a device path as written
    FirstChar,  // the first character of the text
    Equals1,    // true when the number is 1
    Fraction,   // a floating number
    // Null gives 0 and halves go to the even neighbour, as in asInteger.
    Whole,      // a floating number rounded to a whole one
    Parity,     // TParidadePeriferico by its text
    Flow,       // TControleFluxo by its text; other texts keep the field
    Identifier, // a floating number in a variant
};

// One setting: the name is both the database column and the alias in the query's result. The rule
// must produce a value that the member's type can take, because Assign converts it without a
// check.
struct Column {
    const char* name;
    Source source;
    Rule rule;
    Member member;
    // Read only for Source::Expression, so a row with that source must supply it.
    const char* expression = nullptr;
};

// Short names that keep each setting on one line of the table.
constexpr auto IS = Source::ItemOverStation;
constexpr auto IM = Source::ItemOverModel;
constexpr auto ST = Source::Station;
constexpr auto IT = Source::Item;

// clang-format off
const Column columns[] = {
    {"ARMAZENA_BUFFER", IS, Rule::Equals1, &P::ArmazenaBuffer},
    {"BALANCA", Source::Expression, Rule::Upper, &P::Balanca, "NVL(B.NOME_MODELO_BALANCA, P.BALANCA)"},
    {"ROTINA", Source::Expression, Rule::Upper, &P::TipoRotinaBalanca, "NVL(B.ROTINA, 'G')"},
    {"PORTA", IS, Rule::PortName, &P::PortaComunicacao},
    {"SLEEP", IS, Rule::Integer, &P::TempoEspera},
    {"CARACTER_ESTAB", IS, Rule::FirstChar, &P::CaracterEstab},
    {"CARACTER_ZERADA", IS, Rule::FirstChar, &P::CaracterOsc},
    {"MASCARA_STRING_PESO", IS, Rule::Text, &P::MascaraStringPeso},
    {"UTILIZA_ESTABILIZACAO_BALANCA", IS, Rule::Integer, &P::UtilizaEstabilizacaoBalanca},
    {"UTILIZA_ESTABILIZACAO_BALANCAO", ST, Rule::Integer, &P::UtilizaEstabilizacaoBalancao},
    {"TAMANHO_BUFFER", Source::Expression, Rule::Integer, &P::TamanhoBuffer, "NVL(PBI.TAMANHO_BUFFER,0)"},
    {"TAMANHO_STRING", IS, Rule::Integer, &P::TamanhoString},
    {"NUMERO_DECIMAIS", IS, Rule::Integer, &P::NumeroDecimais},
    {"INICIO_STRING", IS, Rule::Integer, &P::CaracterInicio},
    {"FIM_STRING", IS, Rule::Integer, &P::CaracterFim},
    {"POSICOES_PESO", IS, Rule::Integer, &P::PosicoesInicioPeso},
    {"POSICOES_ESTAB", IS, Rule::Integer, &P::PosicoesInicioEstab},
    {"QUANTIDADE_VERIFICACAO_PESO", IS, Rule::Integer, &P::QuantidadeVerificacaoPeso},
    {"VARIACAO_VERIFICACAO_PESO", IS, Rule::Whole, &P::VariacaoVerificacaoPeso},
    {"BITS_SEGUNDOS", IS, Rule::Integer, &P::BitsSegundos},
    {"BITS_DADOS", IS, Rule::Integer, &P::BitsDados},
    {"BITS_PARADA", IS, Rule::Fraction, &P::BitsParada},
    {"PARIDADE", IS, Rule::Parity, &P::Paridade},
    {"CONTROLE_FLUXO", IS, Rule::Flow, &P::ControleFluxo},
    {"INTERVALO_PESO", IS, Rule::Integer, &P::IntervaloPeso},
    {"PORTA_LEITOR", ST, Rule::PortName, &P::PortaComunicacaoLeitor},
    {"TIPO_LEITOR", ST, Rule::Text, &P::TipoLeitor},
    {"STRING_INICIO_LEITOR", ST, Rule::Text, &P::StringInicioLeitor},
    {"STRING_FIM_LEITOR", ST, Rule::Text, &P::StringFimLeitor},
    {"BITS_SEGUNDOS_LEITOR", ST, Rule::Integer, &P::BitsSegundosLeitor},
    {"BITS_DADOS_LEITOR", ST, Rule::Integer, &P::BitsDadosLeitor},
    {"BITS_PARADA_LEITOR", ST, Rule::Fraction, &P::BitsParadaLeitor},
    {"PARIDADE_LEITOR", ST, Rule::Parity, &P::ParidadeLeitor},
    {"CONTROLE_FLUXO_LEITOR", ST, Rule::Flow, &P::ControleFluxoLeitor},
    {"ENVIAR_FEEDBACK_LEITOR_SERIAL", ST, Rule::Integer, &P::EnviarFeedBackLeitorSerial},
    {"FORMA_ENVIO_PESO", IM, Rule::Integer, &P::FormaEnvioPeso},
    {"POSICAO_INICIO_SEQ_PESAGEM", IM, Rule::Integer, &P::PosicaoInicioIndicadorPesagem},
    {"TAMANHO_SEQ_PESAGEM", IM, Rule::Integer, &P::TamanhoIndicadorPesagem},
    {"ATIVA_LEITOR_2", ST, Rule::Integer, &P::AtivaLeitor2},
    {"PORTA_LEITOR_2", ST, Rule::PortName, &P::PortaComunicacaoLeitor2},
    {"TIPO_LEITOR_2", ST, Rule::Text, &P::TipoLeitor2},
    {"STRING_INICIO_LEITOR_2", ST, Rule::Text, &P::StringInicioLeitor2},
    {"STRING_FIM_LEITOR_2", ST, Rule::Text, &P::StringFimLeitor2},
    {"BITS_SEGUNDOS_LEITOR_2", ST, Rule::Integer, &P::BitsSegundosLeitor2},
    {"BITS_DADOS_LEITOR_2", ST, Rule::Integer, &P::BitsDadosLeitor2},
    {"BITS_PARADA_LEITOR_2", ST, Rule::Fraction, &P::BitsParadaLeitor2},
    {"PARIDADE_LEITOR_2", ST, Rule::Parity, &P::ParidadeLeitor2},
    {"CONTROLE_FLUXO_LEITOR_2", ST, Rule::Flow, &P::ControleFluxoLeitor2},
    {"ENV_FEEDBACK_LEITOR_SERIAL_2", ST, Rule::Integer, &P::EnviarFeedBackLeitorSerial2},
    {"PORTA_LEITOR_PH", ST, Rule::PortName, &P::PortaComunicacaoLeitorPH},
    {"TIPO_LEITOR_PH", ST, Rule::Text, &P::TipoLeitorPH},
    {"BITS_SEGUNDOS_LEITOR_PH", ST, Rule::Integer, &P::BitsSegundosLeitorPH},
    {"BITS_DADOS_LEITOR_PH", ST, Rule::Integer, &P::BitsDadosLeitorPH},
    {"BITS_PARADA_LEITOR_PH", ST, Rule::Fraction, &P::BitsParadaLeitorPH},
    {"PARIDADE_LEITOR_PH", ST, Rule::Parity, &P::ParidadeLeitorPH},
    {"CONTROLE_FLUXO_LEITOR_PH", ST, Rule::Flow, &P::ControleFluxoLeitorPH},
    {"UTILIZA_LEITOR_PH", ST, Rule::Integer, &P::TerminalPossuiLeitorPH},
    {"STRING_INICIO_LEITOR_PH", ST, Rule::Text, &P::StringInicioLeitorPH},
    {"STRING_FIM_LEITOR_PH", ST, Rule::Text, &P::StringFimLeitorPH},
    {"TAMANHO_MEDICAO_PH", ST, Rule::Integer, &P::TamanhoMedicaoPH},
    {"POSICAO_INICIO_MEDICAO_PH", ST, Rule::Integer, &P::PosicaoInicioMedicaoPH},
    {"NUMERO_DECIMAIS_MEDICAO_PH", ST, Rule::Integer, &P::NumeroDecimaisMedicaoPH},
    {"USA_SPOOL_IMPRESSAO_ETIQUETA", ST, Rule::Equals1, &P::UsaSpoolImpressaoEtiqueta},
    {"TERMINAL_SEM_PORTA_SERIAL", ST, Rule::Integer, &P::TerminalSemPortaSerial},
    {"UTILIZA_RFID", ST, Rule::Integer, &P::utilizaRFID},
    {"EQUIP_CLAS_CONFIRMACAO_AUTO", ST, Rule::Equals1, &P::EquipClasConfirmacaoAuto},
    {"EQUIP_CLAS_CARC_INI_STR", ST, Rule::Text, &P::EquipClasCarcIniStr},
    {"EQUIP_CLAS_CARC_FIM_STR", ST, Rule::Text, &P::EquipClasCarcFimStr},
    {"EQUIP_CLAS_PORTA", ST, Rule::PortName, &P::EquipClasPortaComunicacao},
    {"EQUIP_CLAS_BITS_SEGUNDOS", ST, Rule::Integer, &P::EquipClasBitsSegundos},
    {"EQUIP_CLAS_BITS_DADOS", ST, Rule::Integer, &P::EquipClasBitsDados},
    {"EQUIP_CLAS_BITS_PARADA", ST, Rule::Whole, &P::EquipClasBitsParada},
    {"EQUIP_CLAS_PARIDADE", ST, Rule::Parity, &P::EquipClasParidade},
    {"EQUIP_CLAS_CONTROLE_FLUXO", ST, Rule::Flow, &P::EquipClasControleFluxo},
    {"EQUIP_CLAS_INICIO_TOUCINHO", ST, Rule::Integer, &P::PosicaoInicialToucinho},
    {"EQUIP_CLAS_TAMANHO_TOUCINHO", ST, Rule::Integer, &P::TamanhoToucinho},
    {"EQUIP_CLAS_INICIO_LOMBO", ST, Rule::Integer, &P::PosicaoInicialLombo},
    {"EQUIP_CLAS_TAMANHO_LOMBO", ST, Rule::Integer, &P::TamanhoLombo},
    {"EQUIP_CLAS_INICIO_PCM", ST, Rule::Integer, &P::PosicaoCarneMagra},
    {"EQUIP_CLAS_TAMANHO_PCM", ST, Rule::Integer, &P::TamanhoCarneMagra},
    {"COMANDO_LEITURA_BALANCA", IT, Rule::Integer, &P::ComandoLeituraPrix},
    {"PROTOCOLO_CAPTURA_PESO", IT, Rule::Integer, &P::protocoloBalancaPrix},
    {"TROCAR_PROD_BALANCA_ZERADA", ST, Rule::Integer, &P::trocarProdBalancaZerada},
    {"PROTOCOLO_CAPTURA_PESO", IT, Rule::Integer, &P::protocoloCapturaPeso},
    {"PORTA_IMPRESSORA_1", ST, Rule::Text, &P::portaImpressora1},
    {"PORTA_IMPRESSORA_2", ST, Rule::Text, &P::portaImpressora2},
    {"COMUNICACAO", IT, Rule::Text, &P::balancaComunicacao},
    {"IP", IT, Rule::Text, &P::balancaIP},
    {"IP_PORTA", IT, Rule::Integer, &P::balancaIpPorta},
    {"TERMINAL_DIF", ST, Rule::Integer, &P::terminalDIF},
    {"DETECTAR_PORTA_SERIAL", IT, Rule::Integer, &P::detectar_porta_serial},
    {"ID_PARAMETRO_BALANCA_ITEM", IT, Rule::Identifier, &P::id_parametro_balanca_item},
    {"ID_PARAMETRO_BALANCA", ST, Rule::Identifier, &P::id_parametro_balanca},
};
// clang-format on

QString sourceExpression(const Column& column) {
    const QString name = QString::fromLatin1(column.name);
    switch (column.source) {
    case Source::ItemOverStation:
        // Both places take the same name: SLEEP gives NVL(PBI.SLEEP,P.SLEEP), so the item's value
        // wins and the station's fills in when the item has none.
        return QStringLiteral("NVL(PBI.%1,P.%1)").arg(name);
    case Source::ItemOverModel:
        return QStringLiteral("NVL(PBI.%1,B.%1)").arg(name);
    case Source::Station:
        return QStringLiteral("P.") + name;
    case Source::Item:
        return QStringLiteral("PBI.") + name;
    case Source::Expression:
        // The text is taken from the row after the switch; with no default case, the compiler can
        // warn about a source added later and not handled here.
        break;
    }
    return QString::fromLatin1(column.expression);
}

// A number as a whole number, halves to the even neighbour.
qint64 asInteger(const QVariant& value) {
    if (value.isNull())
        return 0;
    bool ok = false;
    // Read as a double so that a fraction is rounded and not refused. In the default rounding mode
    // 2.5 gives 2 and 3.5 gives 4.
    const double number = value.toDouble(&ok);
    return ok ? qint64(std::nearbyint(number)) : 0;
}

QString asText(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

bool flowOfText(const QString& text, TControleFluxo& flow) {
    // The comparison ignores case. The flow is written only when a word matches, and the result
    // tells the caller which happened; both callers need this to keep an existing setting on an
    // unknown text.
    const QString upper = platform::AnsiUpperCase(text);
    const std::pair<const char*, TControleFluxo> words[] = {
        {"NENHUM", cfNenhum}, {"HARDWARE", cfHardware}, {"SOFTWARE", cfSoftware}};
    for (const auto& [word, value] : words)
        if (upper == QLatin1String(word)) {
            flow = value;
            return true;
        }
    return false;
}

// The value of a column under its rule; a null result leaves the field as it is.
QVariant converted(Rule rule, const QVariant& value) {
    switch (rule) {
    case Rule::Integer:
        return asInteger(value);
    case Rule::Text:
        return asText(value);
    case Rule::Upper:
        return platform::AnsiUpperCase(asText(value));
    case Rule::PortName: {
        // Device paths are case-sensitive on this system: "/dev/ttyUSB0" stays as written.
        const QString name = asText(value);
        // The trim serves only the test for the leading slash; the name itself keeps its blanks in
        // either case.
        return name.trimmed().startsWith(u'/') ? name : platform::AnsiUpperCase(name);
    }
    case Rule::FirstChar:
        return asText(value).left(1);
    case Rule::Equals1:
        // Compares after rounding: 1 and 1.4 give true, while 0, 2 and null give false.
        return asInteger(value) == 1;
    case Rule::Fraction:
        return value.isNull() ? 0.0 : value.toDouble();
    case Rule::Whole:
        // Rounded, then made a double again: an EQUIP_CLAS_BITS_PARADA of 1.5 becomes 2, while
        // BITS_PARADA, under Fraction, keeps 1.5.
        return double(asInteger(value));
    case Rule::Parity:
        // Enumerations travel as int inside the variant, and Assign casts them back to their type.
        return int(ParidadeDoTexto(asText(value)));
    case Rule::Flow: {
        TControleFluxo flow = cfNenhum;
        // The null variant stands for an unknown text and makes PreencheParametrizacao skip the
        // field. The starting cfNenhum never gets out in that case.
        return flowOfText(asText(value), flow) ? QVariant(int(flow)) : QVariant();
    }
    case Rule::Identifier:
        // A null identifier becomes the number 0.0 and not a null variant, because a null result
        // would leave the field unassigned.
        return value.isNull() ? 0.0 : value.toDouble();
    }
    return {};
}

// The visitor for Column::member: std::visit picks the overload by the type of the field pointed
// to. A new kind of field needs both an alternative in Member and an overload here, or the table
// or the visit does not compile.
struct Assign {
    // Both references are borrowed; the object is built for a single visit and must not outlive
    // the record or the value.
    P& record;
    const QVariant& value;
    void operator()(bool P::*field) const { record.*field = value.toBool(); }
    void operator()(int P::*field) const { record.*field = value.toInt(); }
    void operator()(double P::*field) const { record.*field = value.toDouble(); }
    void operator()(QString P::*field) const { record.*field = value.toString(); }
    // Holds -32768 to 32767, so a column with larger values needs an int member.
    void operator()(std::int16_t P::*field) const { record.*field = std::int16_t(value.toInt()); }
    void operator()(TParidadePeriferico P::*field) const {
        record.*field = TParidadePeriferico(value.toInt());
    }
    void operator()(TControleFluxo P::*field) const { record.*field = TControleFluxo(value.toInt()); }
    // Stored whole, so the field keeps the variant type that the rule produced, a double under
    // Identifier.
    void operator()(QVariant P::*field) const { record.*field = value; }
};

} // namespace

TParidadePeriferico ParidadeDoTexto(const QString& text) {
    const QString upper = platform::AnsiUpperCase(text);
    if (upper == QLatin1String("PAR"))
        return ppPar;
    // QStringLiteral keeps the accented letter as one character; QLatin1String would read its
    // UTF-8 bytes as two and never match. The accent is required: "IMPAR" falls through to
    // ppNenhum.
    if (upper == QStringLiteral("ÍMPAR"))
        return ppImpar;
    if (upper == QLatin1String("MARCA"))
        return ppMarca;
    // "NENHUM", and also a null or unknown text: a port is never opened with a parity that
    // nobody set up.
    return ppNenhum;
}

TControleFluxo ControleFluxoDoTexto(const QString& text, TControleFluxo current) {
    // The result can be ignored: current is this function's own copy and already holds the
    // fallback, so "hardware" gives cfHardware and an unknown word gives back what the caller
    // passed.
    flowOfText(text, current);
    return current;
}

// Builds one SELECT with a line for each distinct column name, then the joins and the filters.
// Both forms use the same three parameters, NOME_ESTACAO, CODIGO_EMPRESA and ITEM_BALANCA, so the
// caller binds them alike.
QString TextoConsultaParametrizacao(bool itemInformado) {
    QStringList selected;
    QStringList lines = {QStringLiteral("SELECT /*ROTINASBALANCA*/")};
    for (const Column& column : columns) {
        const QString name = QString::fromLatin1(column.name);
        // PROTOCOLO_CAPTURA_PESO stands in the table twice because it fills two fields, but a
        // result column is needed only once. The first row decides the expression, so rows that
        // share a name must also share a source.
        if (selected.contains(name))
            continue;
        selected << name;
        // The alias is what the result is later searched by, even for a computed column: SLEEP
        // gives "NVL(PBI.SLEEP,P.SLEEP) SLEEP,".
        lines << QStringLiteral("       %1 %2,").arg(sourceExpression(column), name);
    }
    // Drops the comma after the last column, which would break the SQL before FROM; it must
    // therefore run before the FROM line is added.
    lines.last().chop(1);
    // The (+) marks are Oracle outer joins: a station without items, or an item without a matching
    // scale, still gives a row, with nulls in the absent part.
    lines << QStringLiteral("  FROM VORKA_PCP.PARAMETRO_BALANCA P,")
          << QStringLiteral("       VORKA_PCP.PARAMETRO_BALANCA_ITEM PBI,")
          << QStringLiteral("       VORKA_PCP.BALANCA B")
          << QStringLiteral(" WHERE PBI.ID_BALANCA = B.ID_BALANCA(+)")
          << QStringLiteral("   AND P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA(+)")
          << QStringLiteral("   AND P.ESTACAO = :NOME_ESTACAO")
          << QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // With an item given, its identifier must match, so a station lacking that item gives no row.
    // Without one, NVL(PBI.PADRAO,1) = 1 accepts items marked 1 or unmarked, and also a station
    // with no item at all. Comparing :ITEM_BALANCA with itself filters nothing for a non-null
    // value; it only keeps the parameter in the text for the caller to bind.
    if (itemInformado)
        lines << QStringLiteral("   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA");
    else
        lines << QStringLiteral("   AND NVL(PBI.PADRAO,1) = 1")
              << QStringLiteral("   AND :ITEM_BALANCA = :ITEM_BALANCA");
    return lines.join(u'\n');
}

// Takes its values from a function and not from a query, so any source that answers by column name
// can fill the record. The function is called once per table row, hence twice for a name listed
// twice, and must give the same answer each time.
void PreencheParametrizacao(const std::function<QVariant(const QString& column)>& column,
                            TParametrizacaoPeriferico& Parametros) {
    Parametros.Parametrizado = true;
    for (const Column& entry : columns) {
        const QVariant value = converted(entry.rule, column(QString::fromLatin1(entry.name)));
        // A skipped field keeps what the record held before the call, which is why an unknown flow
        // text does not disturb it.
        if (!value.isNull())
            std::visit(Assign{Parametros, value}, entry.member);
    }
}

void CarregaParametrizacaoPeriferico(int CodigoEmpresa, const QString& NomeEstacao, int IdItemBalanca,
                                     TParametrizacaoPeriferico& Parametros) {
    // Starts from a fresh record so that nothing of a previously loaded station survives, not even
    // when the query finds no row.
    Parametros = TParametrizacaoPeriferico();
    platform::Query query(kDataBase);
    // The choice of query form and the ITEM_BALANCA value both come from IdItemBalanca; 0 asks for
    // the default item and any other number for that very item.
    query.SQL().SetText(TextoConsultaParametrizacao(IdItemBalanca != 0));
    query.ParamByName(QStringLiteral("NOME_ESTACAO")).SetAsString(NomeEstacao);
    query.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(CodigoEmpresa);
    query.ParamByName(QStringLiteral("ITEM_BALANCA")).SetAsInteger(IdItemBalanca);
    query.Open();
    // Leaves before PreencheParametrizacao sets Parametrizado, so the record stays with its
    // initial values.
    if (query.IsEmpty())
        return;
    // Only this first row fills the record, however many the query returns.
    query.First();
    PreencheParametrizacao(
        [&](const QString& column) {
            const platform::Field* field = query.FindField(column);
            // A column absent from the result counts as null, so its rule supplies the value: 0
            // for Integer, ppNenhum for Parity, and the field kept for Flow.
            return field ? field->Value() : QVariant();
        },
        Parametros);
}

void CarregaParametrizacaoPadrao(int CodigoEmpresa, const QString& NomeEstacao,
                                 TParametrizacaoPeriferico& Parametros) {
    // Item 0 selects the query form that looks for the station's default item.
    CarregaParametrizacaoPeriferico(CodigoEmpresa, NomeEstacao, 0, Parametros);
}

} // namespace plant
