var a = b + ++c - -d;
/* block */ x = `t ${y} `;
	if (a) { f() }
else { g('\\') }
