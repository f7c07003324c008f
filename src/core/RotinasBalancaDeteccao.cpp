/*
 * Finds the serial port a scale answers on by listening to one port after another, sending
 * nothing. The port already set is tried first, then COM1 to COM20, and the first text received
 * from each is checked for the station's marker character. On success the port object stays open
 * on the port found, and a name that differs from the station's is stored in the database.
 */
#include "core/DataBaseAlias.h"
#include "core/RotinasBalanca.h"
#include "platform/base/Text.h"
#include "platform/data/Query.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Dialogs.h"

namespace plant {

namespace {

constexpr int LastProbedCom = 20;

// Whether an answer on a probed port is the scale's: its frames begin with the
// station's start character, or else end with its end character; without
// either, any text.
bool isScaleAnswer(const QString& answer, const TParametrizacaoPeriferico& parametros) {
    if (answer.isEmpty())
        return false;
    // The start character takes precedence: with 2 as start and 3 as end, only 2 is looked for.
    const int marker = parametros.CaracterInicio > 0 ? parametros.CaracterInicio : parametros.CaracterFim;
    if (marker <= 0)
        return true;
    // The marker may stand anywhere, since listening can begin in mid-frame. A code above 0xFFFF
    // does not fit one QChar and matches nothing.
    return marker <= 0xFFFF && answer.contains(QChar(char16_t(marker)));
}

bool probe(platform::ComPort& port, const QString& name, const TParametrizacaoPeriferico& parametros) {
    QString answer;
    TestaPortaSerial(port, name, answer);
    return isScaleAnswer(answer, parametros);
}

} // namespace

void DetectaPortaBalanca(TParametrizacaoPeriferico Parametros, platform::ComPort& Porta) {
    if (Parametros.detectar_porta_serial != 1)
        return;
    // An answer here ends the search with nothing recorded.
    if (probe(Porta, Porta.Port(), Parametros))
        return;
    // Twenty silent ports cost about 2.5 s of waiting (20 times 124 ms), during which the caller
    // is blocked.
    for (int number = 1; number <= LastProbedCom; ++number) {
        const QString name = QStringLiteral("COM%1").arg(number);
        if (!probe(Porta, name, Parametros))
            continue;
        if (name != Parametros.PortaComunicacao)
            GravaPortaSerialBalanca(Parametros, name);
        return;
    }
    platform::MessageDlg(QStringLiteral("Atenção! Balança não localizada! "
                                        "Verifique se a Balança está ligada e "
                                        "conectada na Estação de Trabalho!!"),
                         platform::MsgDlgType::Warning, platform::mbOK);
}

void GravaPortaSerialBalanca(TParametrizacaoPeriferico Parametros, const QString& Porta) {
    if (platform::Trim(Porta).isEmpty())
        return;
    platform::Query query(kDataBase);
    query.SQL().Add(QStringLiteral(" begin "));
    query.SQL().Add(QStringLiteral(
        "   vorka_pcp.pkg_parametro_balanca_item.setar_porta_serial_balanca(:p_id_parametro_balanca_item, "));
    query.SQL().Add(QStringLiteral("   :p_porta); "));
    query.SQL().Add(QStringLiteral(" end; "));
    // A null id converts to 0, the same value an unloaded station carries.
    query.ParamByName(QStringLiteral("p_id_parametro_balanca_item"))
        .SetAsFloat(Parametros.id_parametro_balanca_item.toDouble());
    query.ParamByName(QStringLiteral("p_porta")).SetAsString(Porta);
    query.ExecSQL();
}

} // namespace plant
