#include "devices/U_Mensagem_Expedicao.h"

#include "framework/U_MensagemPadrao.h"

namespace plant {

void MostraMensagemExpedicao(const QString& mensagem, int tamanhoFonte) {
    ExibeMensagemPadrao(mensagem, tamanhoFonte, true);
}

} // namespace plant
