#include "personnamn.h"

namespace editor_extras {

QStringList kredittexter(const filmpost& f)
{
    return {f.skådespelare, f.regissör, f.manus, f.musik, f.producent, f.historia, f.klippare};
}

} // namespace editor_extras
