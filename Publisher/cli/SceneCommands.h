#pragma once
// `zorb3d-cli export` and `zorb3d-cli publish`: the scene file commands on a workspace.
//
// The workspace's package is the one named by --package NAME, or else the only package
// (.o3dtgz) in its o3d/assets folder; several packages without --package are refused. The page
// published is the working page o3d/temp.html.
#include <QString>
#include <QStringList>

namespace zorb3d::cli {

QString ExportUsage();
QString PublishUsage();

// Status lines and messages go to standard output. Exit code 0 when done, 1 when the operation
// refused or failed as it reports, 2 with one line on standard error for a wrong command line or
// an error.
int RunExport(const QStringList& arguments);
int RunPublish(const QStringList& arguments);

}  // namespace zorb3d::cli
