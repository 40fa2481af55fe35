#include "core/files/file_path.h"
#include "core/shell/form1.h"

namespace q6 {

void TForm1::MpVerlaufClick() {
  // Exports and logs go where the data log goes.
  trendForm_.Open(FileText(FilePath(PathDatalog).parent_path()));
}

}  // namespace q6
