function f(s) {
  return /[/]x/.test(s) ; // last
}
var r = a / b / c, q = /\//, t = "it\"s";
