var café = [1, 2] ;
// no line end at the end